#pragma once
// The COM objects of the document object model, for callers that want
// them all.
#include "platform/html/com/CollectionObject.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/com/StyleObject.h"

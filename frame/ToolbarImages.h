#pragma once
// The image strip of a toolbar resource, from the module's pictures; a null
// image when the module has none.
#include <QImage>

#include "resources/Toolbars.h"

QImage ToolbarStrip(const resources::ToolbarResource& toolbar);

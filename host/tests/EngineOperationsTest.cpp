#include <gtest/gtest.h>

#include "host/EngineOperations.h"
#include "platform/html/com/DocumentObject.h"

TEST(EngineOperations, NothingWithoutAllThreeReferences) {
    host::ClearEngine();
    auto doc = html::DocumentObject::Wrap(html::Document::CreateBlank().get());
    host::Engine().document = doc;  // the browser and its command target still missing
    EXPECT_FALSE(host::EngineReady());
    BSTR markup = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(host::ReadMarkup(true, &markup), E_FAIL);
    EXPECT_EQ(markup, nullptr);
    EXPECT_EQ(host::ReadMarkup(true, nullptr), E_INVALIDARG);
    EXPECT_EQ(host::WriteMarkup(nullptr, true), E_FAIL);
    EXPECT_EQ(host::SetDesignMode(true), E_FAIL);
    EXPECT_FALSE(host::IsDesignMode());
    ComPtr<IHTMLTxtRange> range;
    EXPECT_EQ(host::GetSelectionRange(&range), E_FAIL);
    EXPECT_EQ(host::GetSelectionRange(nullptr), E_INVALIDARG);

    host::Engine().browser = doc;
    host::Engine().commandTarget = doc;
    ASSERT_TRUE(host::EngineReady());
    EXPECT_EQ(host::SetDesignMode(true), S_OK);
    EXPECT_TRUE(host::IsDesignMode());
    EXPECT_EQ(host::SetDesignMode(false), S_OK);
    EXPECT_FALSE(host::IsDesignMode());
    EXPECT_EQ(host::GetSelectionRange(&range), S_OK);
    EXPECT_TRUE(range);
    host::ClearEngine();
}

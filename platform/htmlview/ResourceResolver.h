#pragma once
// Where the view finds what a document refers to: local paths and file://
// addresses relative to the document's address, the module's own images
// (res://curat.dll/...) through a hook the control or tool installs; what
// the browser fetched over the network the image cache takes from the
// document. Nothing else is read: a URL never reaches a file by any other
// route, and only plain files are read (never a device or a pipe).
#include <functional>
#include <string>
#include <string_view>

namespace htmlview {

struct Resource {
    enum class Kind { None, File, Bytes } kind = Kind::None;
    std::string path;   // File
    std::string bytes;  // Bytes
};

class ResourceResolver {
  public:
    // res://module/... -> the file or the bytes behind it (Kind::None when
    // the module has no such resource).
    using ModuleHook = std::function<Resource(std::string_view url)>;

    static void SetModuleHook(ModuleHook hook);

    // `url` as written in the document, `base` the document's address.
    static Resource Resolve(std::string_view url, std::string_view base);
    // The absolute form of `url` against `base` (a path, file:// or http(s)
    // address); res:// and absolute URLs come back unchanged.
    static std::string Absolute(std::string_view url, std::string_view base);
};

}  // namespace htmlview

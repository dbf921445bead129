#include "platform/htmlview/ResourceResolver.h"

#include <QFileInfo>
#include <QUrl>

namespace htmlview {

namespace {

ResourceResolver::ModuleHook& ModuleHookSlot() {
    // A function-local static is built on first use, so the hook can be set during static
    // initialisation too.
    static ResourceResolver::ModuleHook hook;
    return hook;
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        // Only the URL's letters are folded, so callers must pass the scheme in lower case.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

bool IsHttp(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

}  // namespace

void ResourceResolver::SetModuleHook(ModuleHook hook) {
    ModuleHookSlot() = std::move(hook);
}

std::string ResourceResolver::Absolute(std::string_view url, std::string_view base) {
    if (HasScheme(url, "res://") || HasScheme(url, "file:") || IsHttp(url) ||
        HasScheme(url, "data:"))
        return std::string(url);
    if (!url.empty() && url.front() == '/') {
        // A leading slash means the server's root under an http(s) base; otherwise it is taken as
        // a local path and returned unchanged.
        if (IsHttp(base)) {
            QUrl b(QString::fromUtf8(base.data(), int(base.size())));
            return b.resolved(QUrl(QString::fromUtf8(url.data(), int(url.size()))))
                .toString()
                .toStdString();
        }
        return std::string(url);
    }
    if (base.empty() || HasScheme(base, "about:")) return std::string(url);
    // A base without a known scheme is a file path: "/docs/a.html" with "img/x.png" gives
    // "/docs/img/x.png".
    QUrl b = IsHttp(base) || HasScheme(base, "file:")
                 ? QUrl(QString::fromUtf8(base.data(), int(base.size())))
                 : QUrl::fromLocalFile(QString::fromUtf8(base.data(), int(base.size())));
    QUrl rel = QUrl(QString::fromUtf8(url.data(), int(url.size())), QUrl::TolerantMode);
    QUrl out = b.resolved(rel);
    if (out.isLocalFile()) return out.toLocalFile().toStdString();
    return out.toString().toStdString();
}

Resource ResourceResolver::Resolve(std::string_view url, std::string_view base) {
    Resource r;
    if (url.empty()) return r;
    std::string abs = Absolute(url, base);
    if (HasScheme(abs, "res://")) {
        if (ModuleHookSlot()) r = ModuleHookSlot()(abs);
        return r;
    }
    if (IsHttp(abs)) return r;  // only what the browser fetched
    if (HasScheme(abs, "file:")) {
        QUrl u(QString::fromStdString(abs));
        if (!u.isLocalFile()) return r;
        abs = u.toLocalFile().toStdString();
    } else if (abs.find("://") != std::string::npos || HasScheme(abs, "data:") ||
               HasScheme(abs, "javascript:") || HasScheme(abs, "mailto:")) {
        return r;
    }
    // Only plain files: a device or a pipe named by a document would be read
    // without end.
    if (abs.empty() || !QFileInfo(QString::fromStdString(abs)).isFile()) return r;
    r.kind = Resource::Kind::File;
    r.path = std::move(abs);
    return r;
}

}  // namespace htmlview

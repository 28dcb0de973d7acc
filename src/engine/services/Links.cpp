/*
 * Checks the form of a link and raises `OnOpen` for those that pass; nothing is opened here.
 */
#include "engine/services/Links.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {

bool IsWebAddress(std::string_view url) {
    const auto leadsToHost = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/';
    };
    // Refuses spaces, control characters and every byte outside ASCII, whether `char` is signed or
    // not.
    const auto isPrintable = [](char c) { return c > ' ' && c <= '~'; };
    return (leadsToHost("https://") || leadsToHost("http://")) && std::ranges::all_of(url, isPrintable);
}

} // namespace

bool Links::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" was not opened: it is no http or https address.", url);
        return false;
    }
    OnOpen.Raise(url);
    return true;
}

} // namespace engine

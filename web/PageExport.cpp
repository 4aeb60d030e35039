// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page with the window's first content in its markup, so that a browser draws the
// window, its texts and its pictures at once, before the program is ready.
// Usage: page_export PAGE OUTPUT (run under node by the build)

#include "web/Markup.h"
#include "web/WindowContent.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace vellorin {
namespace {

// Puts `item` into `page`. Fails where the page has no element with the item's id, where the
// element already has the attribute, or where its inside is not empty.
bool Put(std::string& page, const ContentItem& item) {
    const std::string mark = " id=\"" + item.id + "\"";
    const std::size_t at = page.find(mark);
    const std::size_t tagEnd = at == std::string::npos ? at : page.find('>', at);
    if (tagEnd == std::string::npos) {
        std::cerr << "page_export: the page has no element " << item.id << "\n";
        return false;
    }
    if (item.kind == ContentKind::Attribute) {
        const std::size_t tagStart = page.rfind('<', at);
        if (page.substr(tagStart, tagEnd - tagStart).find(" " + item.name + "=") !=
            std::string::npos) {
            std::cerr << "page_export: " << item.id << " already has " << item.name << "\n";
            return false;
        }
        page.insert(tagEnd, " " + item.name + "=\"" + HtmlEscaped(item.value) + "\"");
        return true;
    }
    if (page.compare(tagEnd + 1, 2, "</") != 0) {
        std::cerr << "page_export: " << item.id << " is not empty in the page\n";
        return false;
    }
    page.insert(tagEnd + 1, item.kind == ContentKind::Text ? HtmlEscaped(item.value) : item.value);
    return true;
}

} // namespace
} // namespace vellorin

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: page_export PAGE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string page = read.str();
    if (!in || page.empty()) {
        std::cerr << "page_export: cannot read " << argv[1] << "\n";
        return 1;
    }
    for (const vellorin::ContentItem& item : vellorin::WindowContent())
        if (!vellorin::Put(page, item)) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    out.close();
    if (!out) {
        std::cerr << "page_export: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}

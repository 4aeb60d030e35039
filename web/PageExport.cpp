// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page with the window's first content in its markup and its style sheet inline,
// the controls' places after it, so that a browser draws the window, its texts and its
// pictures at once, with the page itself: before the program is ready, and with no other file.
// The page, its style and its scripts go without the comments and indentation that only their
// readers need (Minify.h); `page_export --script SCRIPT OUTPUT` writes a script of the page's own
// (page.js) so.
// Usage: page_export PAGE STYLE OUTPUT, page_export --script SCRIPT OUTPUT (run under node by
// the build)

#include "web/ControlPlaces.h"
#include "web/Markup.h"
#include "web/Minify.h"
#include "web/WindowContent.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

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

// Reads the file at path into text; false where it cannot, or it is empty.
bool Read(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    text = read.str();
    if (!in || text.empty()) {
        std::cerr << "page_export: cannot read " << path << "\n";
        return false;
    }
    return true;
}

// Puts `style` and the controls' places in place of the page's link to its style sheet.
bool PutStyle(std::string& page, const std::string& style) {
    const std::string link = "<link rel=\"stylesheet\" href=\"style.css\">";
    const std::size_t at = page.find(link);
    if (at == std::string::npos || style.find("</") != std::string::npos) {
        std::cerr << "page_export: the page links no style.css, or the style has \"</\"\n";
        return false;
    }
    page.replace(at, link.size(),
                 "<style>\n" + WithoutCommentLines(WithoutStyleComments(style)) +
                     ControlPlaceRules() + "</style>");
    return true;
}

// Writes text to the file at path; false where it cannot.
bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "page_export: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace
} // namespace vellorin

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--script") {
        std::string script;
        if (!vellorin::Read(argv[2], script)) return 1;
        return vellorin::Write(argv[3], vellorin::WithoutCommentLines(script)) ? 0 : 1;
    }
    if (argc != 4) {
        std::cerr << "usage: page_export PAGE STYLE OUTPUT | page_export --script SCRIPT OUTPUT\n";
        return 2;
    }
    std::string page, style;
    if (!vellorin::Read(argv[1], page) || !vellorin::Read(argv[2], style)) return 1;
    page = vellorin::WithoutCommentLines(vellorin::WithoutPageComments(page));
    for (const vellorin::ContentItem& item : vellorin::WindowContent())
        if (!vellorin::Put(page, item)) return 1;
    if (!vellorin::PutStyle(page, style)) return 1;
    return vellorin::Write(argv[3], page) ? 0 : 1;
}

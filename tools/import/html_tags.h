#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

struct HtmlTag {
    std::string name;  // lower case, without the slash; empty when '<' opens no tag
    bool closing = false;
    std::size_t begin = 0;  // offset of the '<'
    std::size_t end = 0;    // offset behind the '>'
};

struct HtmlAttribute {
    std::string name;  // lower case
    std::size_t valueBegin = 0;  // the value's bytes, quotes excluded
    std::size_t valueEnd = 0;
};

// The tag that begins at `at`, where `page` holds '<'.
HtmlTag ReadTag(std::string_view page, std::size_t at);

std::vector<HtmlAttribute> ReadAttributes(std::string_view page, const HtmlTag& tag);

// Every tag of the page in order, comments and the bodies of <script> and
// <style> left out.
std::vector<HtmlTag> ListTags(std::string_view page);

}  // namespace cp

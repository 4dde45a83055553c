#pragma once

#include "text/cp1252.h"

#include <cstddef>
#include <string_view>

namespace cp {

// Offset behind the comment ("<!-- ... -->"), declaration ("<!DOCTYPE ...>")
// or other bogus comment ("<!x>", "<?x>") that begins at `at`, read as the
// HTML tokenizer reads it: "<!-->" and "<!--->" are whole comments, and
// "--!>" ends one too. The input's end when it is not closed; 0 when none
// begins at `at`.
std::size_t CommentEnd(std::string_view html, std::size_t at);

struct HtmlToken {
    enum class Type { Text, StartTag, EndTag, Verbatim } type = Type::Text;
    std::string_view bytes;
    std::string_view name;  // of a tag, as written
    bool selfClosing = false;
};

// Tags, end tags, comments, declarations and runs of text, left to right, as
// a browser's tokenizer splits them: quotes count only around an attribute's
// value, a '<' that opens no tag is text, and a tag cut off by the end of the
// input is text. Linear in the size of the input, raw text included.
class HtmlScanner {
public:
    explicit HtmlScanner(std::string_view html) : html_(html) {}

    bool AtEnd() const { return at_ >= html_.size(); }
    std::size_t Position() const { return at_; }

    HtmlToken Next();

    // The content of the raw-text element just started, through its end tag.
    std::string_view RawTextThrough(std::string_view name);

private:
    std::size_t Behind(std::size_t found, std::size_t length) const {
        return found == std::string_view::npos ? html_.size() : found + length;
    }
    std::size_t TagEnd(std::size_t from) const;
    HtmlToken Take(HtmlToken::Type type, std::size_t end);

    std::string_view html_;
    std::size_t at_ = 0;
};

}  // namespace cp

// Wordings file bytes -> the reader: it refuses with a Failure or reads a file
// that keeps the format's rules (articles in order, acts within bounds), which
// written again reads back the same. Each line read as a note's act: its
// numbers never wrap.
#include "fuzz_check.h"
#include "text/failure.h"
#include "wordings/wordings_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (const std::optional<cp::Act> act = cp::ParseAct(rest.substr(0, end))) {
            if (!cp::ActOutOfBounds(*act, 2026))
                FuzzCheck(act->date.year == 0 || (act->date.year >= cp::kEarliestActYear && act->date.year <= 2026),
                          "an act within bounds has a year within them");
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    for (const cp::Code code : cp::Code::All()) {
        cp::CodeWordings read;
        cp::CodeSource page;
        try {
            read = cp::ReadWordingsFile(text, code, &page);
        } catch (const cp::Failure&) {
            continue;
        }
        FuzzCheck(read.code == code, "a file is read only as its own code's");
        const int latest = cp::LatestActYear(page.date).value_or(0);
        for (const cp::Act& act : read.acts.Acts()) FuzzCheck(!cp::ActOutOfBounds(act, latest), "acts keep their bounds");
        for (std::size_t i = 0; i < read.articles.size(); ++i) {
            FuzzCheck(i == 0 || cp::ArticleBefore(read.articles[i - 1].number, read.articles[i].number),
                      "articles are in order");
            FuzzCheck(read.FindArticle(read.articles[i].number) == &read.articles[i], "every article is found");
        }
        const std::string written = cp::WriteWordingsFile(read, page);
        FuzzCheck(cp::WriteWordingsFile(cp::ReadWordingsFile(written, code), page) == written,
                  "what is written reads back the same");
    }
    return 0;
}

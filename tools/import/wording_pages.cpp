#include "wording_pages.h"

#include "active_content.h"
#include "article_gaps.h"
#include "heading_recognition.h"
#include "page_edits.h"
#include "text/failure.h"

#include <algorithm>
#include <unordered_set>

namespace cp {

std::vector<std::string> PageArticleKeys(const std::vector<TextLine>& lines) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    for (const TextLine& line : lines) {
        const std::optional<ArticleLabel> label = ParseArticleLabel(line.text);
        if (label && seen.insert(label->key).second) keys.push_back(label->key);
    }
    return keys;
}

ImportedWordingPage ImportWordingPage(std::string_view bytes, const std::vector<ImportedCode>& compiled) {
    ImportedWordingPage imported;
    DecodedSource decoded = DecodeSource(bytes);
    imported.encoding = decoded.encoding;
    imported.controls = decoded.controls;
    imported.page = ApplyEdits(decoded.page, ActiveContentEdits(decoded.page, RelativeAddresses::MadeAbsolute));
    const std::vector<TextLine> lines = ExtractTextLines(imported.page);
    imported.code = IdentifyCode(lines);
    if (!imported.code) {
        throw Failure("não é a página " + EveryCodeNamed());
    }
    const std::string name = MessageName(*imported.code);
    const std::string_view lastArticle = LastArticle(*imported.code);
    // The live articles end the page: the last one in force is the code's last.
    std::string last;
    for (const TextLine& line : lines) {
        if (line.struck) continue;
        if (const std::optional<ArticleLabel> label = ParseArticleLabel(line.text)) last = label->key;
    }
    if (last != lastArticle) {
        throw Failure(name + ": página de redações incompleta: termina " +
                      (last.empty() ? std::string("sem artigos") : "no Art. " + last) + ", e o código termina no Art. " +
                      std::string(lastArticle));
    }
    const auto same = std::find_if(compiled.begin(), compiled.end(),
                                   [&](const ImportedCode& code) { return code.code == imported.code; });
    if (same == compiled.end()) return imported;
    const std::vector<std::string> keys = PageArticleKeys(lines);
    const std::unordered_set<std::string> present(keys.begin(), keys.end());
    std::vector<std::string> missing;
    for (const FoundHeading& heading : same->headings) {
        if (!heading.articleKey.empty() && !present.contains(heading.articleKey)) missing.push_back("Art. " + heading.articleKey);
    }
    if (!missing.empty()) {
        throw Failure(name + ": página de redações sem artigos que a página compilada tem: " + JoinedArticles(missing));
    }
    return imported;
}

}  // namespace cp

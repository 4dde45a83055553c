#pragma once

// What the program knows of the open codes, each thing worked out once per
// code, when first asked for, and kept for the run: the documents never
// change during one. Plain C++.
#include "index/structure_tree.h"
#include "reading/article_lookup.h"
#include "reading/article_parts.h"
#include "reading/part_query.h"
#include "reading/code_links.h"
#include "reading/linked_codes.h"
#include "search/section_cuts.h"
#include "text/code.h"
#include "text/document_store.h"
#include "text/left_out_text.h"
#include "text/match_options.h"
#include "wordings/calendar_day.h"
#include "wordings/section_on_date.h"
#include "wordings/wordings_file.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// What the reading options leave out of a code's text.
struct ReadingOptions {
    bool hideNotes = false;   // "Ocultar notas de alteração"
    bool hideStruck = false;  // "Ocultar texto revogado"
    friend bool operator==(const ReadingOptions&, const ReadingOptions&) = default;
};

// Where Ir para and the companion's dispositivo find what a citation names.
struct FoundPart {
    Code code;
    PartLookup lookup;
    // When the code lacks it: what to tell the reader (MissingPartMessage),
    // naming the other code when that one has it. Windows-1252.
    std::string missing;
};

class CodeLibrary {
public:
    // `store` holds the documents, read before anything is asked for.
    explicit CodeLibrary(DocumentStore& store);
    CodeLibrary(const CodeLibrary&) = delete;
    CodeLibrary& operator=(const CodeLibrary&) = delete;

    DocumentStore& Store() { return store_; }
    const DocumentStore& Store() const { return store_; }
    std::string_view Document(Code code) const;

    // Makes `code` current as a change of code does: its document becomes
    // CurrentHtml and its index file is read afresh, with LoadIndex's
    // failure (the tree left empty). The tree is kept as the code's index.
    const StructureTree& Open(Code code);
    // The code's index as last read, read once when it never was: for what
    // is worked out from it (Ir para and the links into the code not shown,
    // the count of the search in it).
    const StructureTree& Index(Code code);
    // The paragraphs [first, end) of Parts(code) that `heading`'s section holds.
    std::pair<std::size_t, std::size_t> SectionParagraphs(Code code, std::string_view heading);
    // The lines of that index file, for CountOccurrences.
    const std::vector<std::string_view>& IndexLines(Code code);

    // The parts of the code's articles (reading/article_parts.h) in its document as read.
    const CodeParts& Parts(Code code);
    // Parts(code) of whichever code a link leads into.
    BothCodesParts PartsOfEither();
    // The code's links, and its document as the text view shows them.
    const LinkedCode& Links(Code code);
    // None until Links(code) was first asked for.
    const LinkedCode* LinksFound(Code code) const;

    // The document as the text view, the copies, the printout, the PDF and
    // the search read it: without its amendment notes when they are hidden.
    // (Struck wording is left out where a section is cut: SectionHtml.)
    std::string_view ReadingHtml(Code code, ReadingOptions options);
    // LinksFound(code)'s shown document so, or ReadingHtml before the links are found.
    std::string_view ShownHtml(Code code, ReadingOptions options);
    // ShownHtml(code, options) as handed to the text view: each of
    // Parts(code)'s paragraphs with its place in front (library/shown_places.h).
    std::string_view ViewerHtml(Code code, ReadingOptions options);
    // The section of `heading` as handed to the text view (ViewerSectionHtml
    // of ViewerHtml): struck wording left out as `options` say, `find` marked
    // as `match` compares it. It holds SectionParagraphs(code, heading).
    std::string ViewerSection(Code code, ReadingOptions options, std::string_view heading, std::string_view find,
                              MatchOptions match);
    // The parts of ReadingHtml(code, options): Parts(code) when it is the document as read.
    const CodeParts& ReadingParts(Code code, ReadingOptions options);
    // The parts of the code's text as the text view shows it: ReadingParts,
    // and with struck wording hidden, those of that text without it.
    const CodeParts& ShownParts(Code code, ReadingOptions options);
    // The stretch of ShownParts(code, options) that `heading`'s section holds.
    SectionParts SectionOf(Code code, std::string_view heading, ReadingOptions options);
    // The text of each of Parts(code)'s paragraphs as the options leave it in
    // the text view (reading/paragraphs_as_read.h); null when they leave
    // nothing out.
    const std::vector<std::string>* ParagraphsAsShown(Code code, ReadingOptions options);

    // The cuts of ReadingHtml(code, options) that every search of it shares,
    // struck wording left out as the options say.
    SectionCuts& SearchCuts(Code code, ReadingOptions options);

    // The article or part `query` names, in the code it names or else in
    // `unnamed`, looked up in the code's index and parts.
    FoundPart FindPart(const PartQuery& query, Code unnamed);

    // Reads both codes' earlier wordings from the data directory (LoadWordings,
    // whose Failure it lets through); none are kept until it has.
    void ReadWordings();
    const CodeWordings* Wordings(Code code) const;
    // The section of `heading`, as the text view shows it today with
    // `options` (SectionOf), as it read on `day`: the last few asked for are
    // kept, so that the memory does not grow with every day typed.
    const SectionOnDate& SectionOn(Code code, std::string_view heading, ReadingOptions options, const CalendarDay& day);
    // The parts of that past section, built when first asked for (Redações).
    const CodeParts& PartsOfSectionOn(Code code, std::string_view heading, ReadingOptions options,
                                      const CalendarDay& day);

    // How many times a parts model has been built in the run (a test's counter).
    std::size_t PartsBuilt() const { return partsBuilt_; }

    static constexpr std::size_t kPastSectionsKept = 4;

private:
    // What is kept of one code; each member built when first needed.
    struct Kept {
        std::optional<StructureTree> index;
        std::string indexText;
        std::vector<std::string_view> indexLines;
        bool indexLinesRead = false;
        std::optional<CodeParts> parts;
        std::optional<LinkedCode> links;
        std::optional<std::vector<LeftOutText>> notes;  // AmendmentNoteStretches
        std::string withoutNotes;
        std::optional<std::vector<LeftOutText>> shownNotes;  // the links' shown document's notes
        std::optional<std::string> shownWithoutNotes;        // that document without them
        // ViewerHtml, by hideNotes, and whether it was made of the links' shown document.
        struct ViewerForm {
            std::string html;
            bool linked = false;
        };
        std::array<std::optional<ViewerForm>, 2> viewer;
        std::optional<CodeParts> partsWithoutNotes;
        // ParagraphsAsShown, by hideNotes * 2 + hideStruck.
        std::array<std::optional<std::vector<std::string>>, 4> paragraphs;
        // ReadingHtml without its struck wording, and its parts, by hideNotes.
        std::array<std::string, 2> withoutStruck;
        std::array<std::optional<CodeParts>, 2> partsWithoutStruck;
        // SearchCuts, by hideNotes * 2 + hideStruck.
        std::array<std::optional<SectionCuts>, 4> searchCuts;
    };
    struct KeptPastSection {
        Code code;
        CalendarDay day;
        std::string heading;
        ReadingOptions options;
        SectionOnDate past;
        std::optional<CodeParts> parts;
    };

    Kept& Of(Code code) { return kept_[code.Slot()]; }
    const std::vector<LeftOutText>& Notes(Code code);
    // The amendment notes of LinksFound(code)'s shown document.
    const std::vector<LeftOutText>& ShownNotes(Code code);
    CodeParts Build(std::string_view document);
    // ShownParts(code, options)'s document.
    std::string_view ShownPartsDocument(Code code, ReadingOptions options);
    KeptPastSection& PastSectionKept(Code code, std::string_view heading, ReadingOptions options,
                                     const CalendarDay& day);

    DocumentStore& store_;
    std::array<Kept, Code::kCount> kept_;
    DataWordings wordings_;
    std::deque<KeptPastSection> pastSections_;  // the latest first
    std::size_t partsBuilt_ = 0;
};

}  // namespace cp

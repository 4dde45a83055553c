/*
 * Derives everything the program needs from a code's document and index file and keeps it in one
 * slot per code. Most getters fill an empty optional on first call and return a reference or view
 * into it, later forms being built from earlier ones: the document gives the parts, the parts give
 * the notes and links, and the reading options choose which of these forms is handed out. Once
 * Links has run, ShownHtml and ViewerHtml switch to the linked document, while paragraph numbers
 * still come from Parts. Sections as they read on a past day live in a separate short cache, whose
 * entries can move or go at the next lookup.
 */
#include "library/code_library.h"

#include "index/index_lines.h"
#include "index/load_index.h"
#include "index/tree_building.h"
#include "reading/amendment_notes.h"
#include "library/shown_places.h"
#include "reading/paragraphs_as_read.h"
#include "text/struck_text.h"

#include <algorithm>

namespace cp {
namespace {

// Maps the four combinations to 0 to 3, matching the four-element arrays it indexes: notes hidden
// and struck text shown gives 1 * 2 + 0 = 2.
std::size_t FormSlot(ReadingOptions options) {
    return static_cast<std::size_t>(options.hideNotes) * 2 + static_cast<std::size_t>(options.hideStruck);
}

// The paragraphs [first, end) of `parts`, those of `document`, that `heading`'s section holds.
std::pair<std::size_t, std::size_t> ParagraphsOf(std::string_view document, const CodeParts& parts,
                                                 std::string_view heading) {
    // The section is found as a byte range first, so `document` must be the very text that `parts`
    // was built from, or the offsets mean nothing.
    const SectionBytes bytes = SectionBytesOf(document, heading);
    // Index of the first paragraph beginning at or after `at`; the binary search relies on
    // paragraphs being in document order. With paragraphs beginning at 10, 40 and 90, section
    // bytes [40, 90) give [1, 2).
    const auto from = [&](std::size_t at) {
        return static_cast<std::size_t>(std::ranges::lower_bound(parts.paragraphs, at, {}, [](const ShownParagraph& p) {
                                            return p.source.begin;
                                        }) - parts.paragraphs.begin());
    };
    return {from(bytes.begin), from(bytes.end)};
}

}  // namespace

// Only a reference is kept, so the store must outlive the library.
CodeLibrary::CodeLibrary(DocumentStore& store) : store_(store) {}

std::string_view CodeLibrary::Document(Code code) const {
    return store_.Document(code);
}

const StructureTree& CodeLibrary::Open(Code code) {
    Kept& kept = Of(code);
    // The lines kept from an earlier read may no longer match the file, so the next IndexLines
    // reads it again.
    kept.indexLinesRead = false;
    // An existing tree is refilled in place, so a reference from an earlier call still names the
    // code's index after a successful load.
    if (!kept.index) kept.index.emplace();
    try {
        LoadIndex(store_, code, *kept.index);
    } catch (...) {
        // Without this, Index would find a tree present and return what the failed load left
        // behind.
        kept.index.reset();  // read again when next asked for
        throw;
    }
    return *kept.index;
}

const StructureTree& CodeLibrary::Index(Code code) {
    Kept& kept = Of(code);
    if (!kept.index) {
        // Built aside and moved in when complete: if reading the lines throws, no index is kept
        // and the next call tries again.
        StructureTree tree;
        BuildTree(tree, IndexLines(code));
        kept.index = std::move(tree);
    }
    return *kept.index;
}

const std::vector<std::string_view>& CodeLibrary::IndexLines(Code code) {
    Kept& kept = Of(code);
    if (!kept.indexLinesRead) {
        // The lines are views into indexText, so the text is stored first and must not change
        // while they are in use. The flag is set last, so a failed read is not taken for a
        // finished one.
        kept.indexText = ReadIndexFile(IndexFilePath(store_, code));
        kept.indexLines = SplitIndexLines(kept.indexText);
        kept.indexLinesRead = true;
    }
    return kept.indexLines;
}

// The numbers count paragraphs of the document as read, with nothing hidden; they don't fit the
// parts of a form with text left out.
std::pair<std::size_t, std::size_t> CodeLibrary::SectionParagraphs(Code code, std::string_view heading) {
    return ParagraphsOf(Document(code), Parts(code), heading);
}

// Parts models are built through here rather than by calling BuildCodeParts directly, which keeps
// the counter true.
CodeParts CodeLibrary::Build(std::string_view document) {
    ++partsBuilt_;
    return BuildCodeParts(document);
}

const CodeParts& CodeLibrary::Parts(Code code) {
    Kept& kept = Of(code);
    if (!kept.parts) kept.parts = Build(Document(code));
    return *kept.parts;
}

// The function captures this library, so it must not outlive it. Parts are built only for a code
// it is actually called with.
BothCodesParts CodeLibrary::PartsOfEither() {
    return [this](Code code) -> const CodeParts& { return Parts(code); };
}

const LinkedCode& CodeLibrary::Links(Code code) {
    Kept& kept = Of(code);
    if (!kept.links) kept.links = LinkCode(code, Document(code), PartsOfEither());
    return *kept.links;
}

// Only looks and never starts the linking, so callers can fall back to the unlinked document.
const LinkedCode* CodeLibrary::LinksFound(Code code) const {
    const Kept& kept = kept_[code.Slot()];
    return kept.links ? &*kept.links : nullptr;
}

const std::vector<LeftOutText>& CodeLibrary::Notes(Code code) {
    Kept& kept = Of(code);
    if (!kept.notes) {
        // Both members are filled together. withoutNotes has no flag of its own, so it may be read
        // only after Notes has run for the code.
        kept.notes = AmendmentNoteStretches(Document(code), Parts(code));
        kept.withoutNotes = WithoutLeftOutText(Document(code), *kept.notes);
    }
    return *kept.notes;
}

std::string_view CodeLibrary::ReadingHtml(Code code, ReadingOptions options) {
    if (!options.hideNotes || Document(code).empty()) return Document(code);
    // Called for its side effect of filling withoutNotes.
    Notes(code);
    return Of(code).withoutNotes;
}

std::string_view CodeLibrary::ShownHtml(Code code, ReadingOptions options) {
    const LinkedCode* linked = LinksFound(code);
    if (!linked) return ReadingHtml(code, options);
    if (!options.hideNotes || linked->shown.empty()) return linked->shown;
    // The linked document's notes lie elsewhere than the document's: its own form, kept beside.
    Kept& kept = Of(code);
    if (!kept.shownWithoutNotes) kept.shownWithoutNotes = WithoutLeftOutText(linked->shown, ShownNotes(code));
    return *kept.shownWithoutNotes;
}

// The links must have been found already: the pointer is used unchecked, and both callers test it
// first.
const std::vector<LeftOutText>& CodeLibrary::ShownNotes(Code code) {
    Kept& kept = Of(code);
    if (!kept.shownNotes) {
        const std::string& shown = LinksFound(code)->shown;
        // The linked document's parts serve only to find its notes and are not kept, though they
        // count in PartsBuilt.
        kept.shownNotes = AmendmentNoteStretches(shown, Build(shown));
    }
    return *kept.shownNotes;
}

std::string_view CodeLibrary::ViewerHtml(Code code, ReadingOptions options) {
    const LinkedCode* linked = LinksFound(code);
    std::optional<Kept::ViewerForm>& form = Of(code).viewer[options.hideNotes ? 1 : 0];
    // A form made before the links were found is rebuilt on the first call after, which ends any
    // view of the earlier HTML.
    if (form && form->linked == (linked != nullptr)) return form->html;
    const std::string_view document = Document(code);
    const std::string_view shown = linked ? std::string_view(linked->shown) : document;
    const std::vector<ShownParagraph>& paragraphs = Parts(code).paragraphs;
    std::vector<std::size_t> begins;
    begins.reserve(paragraphs.size());
    for (const ShownParagraph& paragraph : paragraphs) begins.push_back(paragraph.source.begin);
    // The offsets so far are those of the unlinked document; the links' edits shift them. The
    // order stays, so entry p is still paragraph p of Parts(code).
    if (linked) begins = LinkedOffsets(linked->edits, begins);
    std::vector<PlaceAt> places;
    places.reserve(begins.size());
    for (std::size_t p = 0; p < begins.size(); ++p) places.push_back({begins[p], {PlaceKind::Paragraph, p}});
    // The anchors go in before the notes come out, because the places are offsets into the text
    // with its notes. The note stretches are then moved by the anchors' bytes before they are cut.
    std::string html = WithPlaceAnchors(shown, places);
    // Every tag stays where the notes are left out, these anchors too.
    if (options.hideNotes && !document.empty())
        html = WithoutLeftOutText(html, MovedByPlaces(linked ? ShownNotes(code) : Notes(code), places));
    form = Kept::ViewerForm{std::move(html), linked != nullptr};
    return form->html;
}

std::string CodeLibrary::ViewerSection(Code code, ReadingOptions options, std::string_view heading,
                                       std::string_view find, MatchOptions match) {
    // The reading options win over whatever the caller set, so that the search and the shown text
    // agree on struck wording.
    match.hideStruck = options.hideStruck;
    return ViewerSectionHtml(ViewerHtml(code, options), heading, find, match);
}

const CodeParts& CodeLibrary::ReadingParts(Code code, ReadingOptions options) {
    if (!options.hideNotes || Document(code).empty()) return Parts(code);
    Kept& kept = Of(code);
    if (!kept.partsWithoutNotes) kept.partsWithoutNotes = Build(ReadingHtml(code, options));
    return *kept.partsWithoutNotes;
}

const CodeParts& CodeLibrary::ShownParts(Code code, ReadingOptions options) {
    if (!options.hideStruck) return ReadingParts(code, options);
    std::optional<CodeParts>& parts = Of(code).partsWithoutStruck[options.hideNotes];
    if (!parts) parts = Build(ShownPartsDocument(code, options));
    return *parts;
}

std::string_view CodeLibrary::ShownPartsDocument(Code code, ReadingOptions options) {
    if (!options.hideStruck) return ReadingHtml(code, options);
    std::string& document = Of(code).withoutStruck[options.hideNotes];
    // An empty string stands for not built yet, so a document that comes out empty is worked out
    // again at each call.
    if (document.empty()) document = WithoutStruckText(ReadingHtml(code, options));
    return document;
}

SectionParts CodeLibrary::SectionOf(Code code, std::string_view heading, ReadingOptions options) {
    const CodeParts& parts = ShownParts(code, options);
    // Parts and document are taken with the same options, so that their byte offsets agree.
    const auto [first, end] = ParagraphsOf(ShownPartsDocument(code, options), parts, heading);
    return {parts, first, end};
}

const std::vector<std::string>* CodeLibrary::ParagraphsAsShown(Code code, ReadingOptions options) {
    // Slot 0 of the paragraphs array therefore stays unfilled.
    if (!options.hideNotes && !options.hideStruck) return nullptr;
    std::optional<std::vector<std::string>>& paragraphs = Of(code).paragraphs[FormSlot(options)];
    if (!paragraphs) {
        static const std::vector<LeftOutText> kNone;
        // Both arms are const lvalues of one type, so choosing between them copies no list.
        paragraphs = ParagraphsAsRead(Document(code), options.hideNotes ? Notes(code) : kNone, options.hideStruck);
    }
    return &*paragraphs;
}

SectionCuts& CodeLibrary::SearchCuts(Code code, ReadingOptions options) {
    std::optional<SectionCuts>& cuts = Of(code).searchCuts[FormSlot(options)];
    if (!cuts) cuts.emplace(ReadingHtml(code, options), options.hideStruck);
    return *cuts;
}

FoundPart CodeLibrary::FindPart(const PartQuery& query, Code unnamed) {
    const Code code = query.code.value_or(unnamed);
    FoundPart found{code, LookUpPart(Index(code), Parts(code), query), {}};
    if (!found.lookup.Found()) {
        // The other code is consulted only after a miss, so a hit doesn't cause its index and
        // parts to be built. It affects only the message: found.code stays the code that was
        // searched.
        const Code other = code.Other();
        const bool otherHasIt = LookUpPart(Index(other), Parts(other), query).Found();
        found.missing = MissingPartMessage(query, code, found.lookup, otherHasIt);
    }
    return found;
}

void CodeLibrary::ReadWordings() {
    wordings_ = LoadWordings(store_.DataDirectoryPath());
    // Kept sections were built from the previous wordings. If the load throws, this is not reached
    // and both stay as they were.
    pastSections_.clear();
}

const CodeWordings* CodeLibrary::Wordings(Code code) const {
    return wordings_.Of(code);
}

// The returned reference holds only until the next call: a hit elsewhere reorders the entries, and
// a miss may drop the oldest.
CodeLibrary::KeptPastSection& CodeLibrary::PastSectionKept(Code code, std::string_view heading, ReadingOptions options,
                                                           const CalendarDay& day) {
    const auto kept = std::find_if(pastSections_.begin(), pastSections_.end(), [&](const KeptPastSection& past) {
        return past.code == code && past.day == day && past.heading == heading && past.options == options;
    });
    if (kept != pastSections_.end()) {
        // The latest first, so that the oldest goes when the cache is full.
        std::rotate(pastSections_.begin(), kept, kept + 1);
        return pastSections_.front();
    }
    const CodeWordings* wordings = Wordings(code);
    // With no wordings for the code an empty section is kept, so repeated requests still hit the
    // cache.
    pastSections_.push_front({code, day, std::string(heading), options,
                              wordings ? BuildSectionOnDate(*wordings, SectionOf(code, heading, options), day) : SectionOnDate{},
                              {}});
    if (pastSections_.size() > kPastSectionsKept) pastSections_.pop_back();
    return pastSections_.front();
}

const SectionOnDate& CodeLibrary::SectionOn(Code code, std::string_view heading, ReadingOptions options,
                                            const CalendarDay& day) {
    return PastSectionKept(code, heading, options, day).past;
}

const std::string& CodeLibrary::PastHtml(KeptPastSection& kept, DayView view) {
    if (view == DayView::AsItRead) return kept.past.html;
    // Unlike the text as it read, a comparison is built only when its view is first asked for,
    // from today's section under the entry's own options.
    std::optional<std::string>& comparison = kept.forms[static_cast<std::size_t>(view)].comparison;
    if (!comparison) {
        const CodeWordings* wordings = Wordings(kept.code);
        comparison = wordings ? SectionComparisonHtml(*wordings, SectionOf(kept.code, kept.heading, kept.options), kept.day)
                              : std::string();
    }
    return *comparison;
}

// Each view has its own parts, since their offsets point into that view's HTML.
const CodeParts& CodeLibrary::PastParts(KeptPastSection& kept, DayView view) {
    std::optional<CodeParts>& parts = kept.forms[static_cast<std::size_t>(view)].parts;
    if (!parts) parts = Build(PastHtml(kept, view));
    return *parts;
}

const std::string& CodeLibrary::PastHtml(Code code, std::string_view heading, ReadingOptions options,
                                         const CalendarDay& day, DayView view) {
    return PastHtml(PastSectionKept(code, heading, options, day), view);
}

const CodeParts& CodeLibrary::PartsOfSectionOn(Code code, std::string_view heading, ReadingOptions options,
                                               const CalendarDay& day, DayView view) {
    return PastParts(PastSectionKept(code, heading, options, day), view);
}

std::string CodeLibrary::ViewerSectionOn(Code code, ReadingOptions options, std::string_view heading,
                                         const CalendarDay& day, DayView view, std::string_view find,
                                         MatchOptions match) {
    KeptPastSection& kept = PastSectionKept(code, heading, options, day);
    std::optional<std::string>& viewer = kept.forms[static_cast<std::size_t>(view)].viewer;
    // The kept HTML carries paragraph anchors but no search marks. WithMarkPlaces works on a copy,
    // so a new search reuses it.
    if (!viewer) {
        const std::vector<ShownParagraph>& paragraphs = PastParts(kept, view).paragraphs;
        std::vector<PlaceAt> places;
        places.reserve(paragraphs.size());
        for (std::size_t p = 0; p < paragraphs.size(); ++p)
            places.push_back({paragraphs[p].source.begin, {PlaceKind::Paragraph, p}});
        viewer = WithPlaceAnchors(PastHtml(kept, view), std::move(places));
    }
    match.hideStruck = options.hideStruck;
    return WithMarkPlaces(*viewer, find, match);
}

SectionParts CodeLibrary::PlacedParts(Code code, std::string_view heading, ReadingOptions options,
                                      const std::optional<CalendarDay>& day, DayView view) {
    // Without a day the options play no part, because ViewerHtml numbers its anchors by
    // Parts(code) whatever is hidden. With a day, the past section is a whole document of its own,
    // so the range runs from 0 to its paragraph count.
    if (!day) {
        const auto [first, end] = SectionParagraphs(code, heading);
        return {Parts(code), first, end};
    }
    const CodeParts& parts = PartsOfSectionOn(code, heading, options, *day, view);
    return {parts, 0, parts.paragraphs.size()};
}

}  // namespace cp

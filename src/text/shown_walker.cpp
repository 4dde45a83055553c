#include "text/shown_walker.h"

namespace cp {
namespace {

constexpr unsigned char kCapitalUWithDiaeresis = 0xDC;

ShownBytes MakeShownBytes(ShownForm form, bool foldAccents) {
    ShownBytes bytes{};
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<unsigned char>(i);
        const unsigned char upper = UpperCaseByte(byte);
        // The pages keep the trema that the spelling of 1990 dropped
        // ("seqüestro" beside "sequestrado"): a reader cannot know which
        // one an article writes, so every search reads ü as u.
        const unsigned char comparable = foldAccents                       ? WithoutAccent(upper)
                                         : upper == kCapitalUWithDiaeresis ? static_cast<unsigned char>('U')
                                                                           : upper;
        bytes[byte] = shown_walk::IsBlank(byte, form == ShownForm::OnPage) ? ' '
                      : form == ShownForm::Comparable                     ? comparable
                                                                          : byte;
    }
    return bytes;
}

}  // namespace

const ShownBytes& ShownBytesIn(ShownForm form, const MatchOptions& options) {
    static const ShownBytes kKeepingAccents = MakeShownBytes(ShownForm::Comparable, false);
    static const ShownBytes kFoldingAccents = MakeShownBytes(ShownForm::Comparable, true);
    static const ShownBytes kAsWritten = MakeShownBytes(ShownForm::AsWritten, false);
    static const ShownBytes kOnPage = MakeShownBytes(ShownForm::OnPage, false);
    switch (form) {
        case ShownForm::Comparable: return options.ignoreAccents ? kFoldingAccents : kKeepingAccents;
        case ShownForm::AsWritten: return kAsWritten;
        case ShownForm::OnPage: return kOnPage;
    }
    return kAsWritten;
}

}  // namespace cp

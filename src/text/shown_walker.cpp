#include "text/shown_walker.h"

namespace cp {
namespace {

constexpr unsigned char kCapitalUWithDiaeresis = 0xDC;

enum class Form { KeepingAccents, FoldingAccents, AsWritten, OnPage };

ShownBytes MakeShownBytes(Form form) {
    ShownBytes bytes{};
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<unsigned char>(i);
        const unsigned char upper = UpperCaseByte(byte);
        // The pages keep the trema that the spelling of 1990 dropped
        // ("seqüestro" beside "sequestrado"): a reader cannot know which
        // one an article writes, so every search reads ü as u.
        const unsigned char kept = upper == kCapitalUWithDiaeresis ? static_cast<unsigned char>('U') : upper;
        bytes[byte] = shown_walk::IsBlank(byte, form == Form::OnPage)        ? ' '
                      : form == Form::AsWritten || form == Form::OnPage ? byte
                      : form == Form::FoldingAccents                    ? WithoutAccent(upper)
                                                                        : kept;
    }
    return bytes;
}

}  // namespace

const ShownBytes& ComparableBytes(const MatchOptions& options) {
    static const ShownBytes kKeepingAccents = MakeShownBytes(Form::KeepingAccents);
    static const ShownBytes kFoldingAccents = MakeShownBytes(Form::FoldingAccents);
    return options.ignoreAccents ? kFoldingAccents : kKeepingAccents;
}

const ShownBytes& AsWrittenBytes() {
    static const ShownBytes kAsWritten = MakeShownBytes(Form::AsWritten);
    return kAsWritten;
}

const ShownBytes& PageBytes() {
    static const ShownBytes kOnPage = MakeShownBytes(Form::OnPage);
    return kOnPage;
}

}  // namespace cp

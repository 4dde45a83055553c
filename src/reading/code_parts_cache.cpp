#include "reading/code_parts_cache.h"

namespace cp {

const CodeParts& CodePartsCache::Of(int code, std::string_view document) {
    std::optional<Built>& built = codes_[code == 1 ? 1 : 0];
    if (!built || built->data != document.data() || built->size != document.size())
        built = Built{document.data(), document.size(), BuildCodeParts(document)};
    return built->parts;
}

}  // namespace cp

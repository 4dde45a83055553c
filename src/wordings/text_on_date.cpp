#include "wordings/text_on_date.h"

#include <algorithm>

namespace cp {

PartOnDate PartOn(const CodeWordings& wordings, const PartChain& chain, const CalendarDay& day) {
    PartOnDate result;
    for (std::size_t i = 0; i < chain.wordings.size(); ++i) {
        const Wording& wording = chain.wordings[i];
        if (!wording.act) {
            if (i == 0) result.wording = &wording;
            else result.undatedLater = true;
            continue;
        }
        const Act& act = wordings.acts[*wording.act];
        if (ActUncertainOn(act, day) &&
            std::find(result.uncertainActs.begin(), result.uncertainActs.end(), *wording.act) == result.uncertainActs.end())
            result.uncertainActs.push_back(*wording.act);
        if (ActDatedBy(act, day)) result.wording = &wording;
    }
    result.revoked = result.wording && result.wording->change == ChangeKind::Revocation;
    return result;
}

std::string WordingSource(const CodeWordings& wordings, const Wording& wording) {
    if (wording.act) return ActDisplay(wordings.acts[*wording.act]);
    if (wording.change == ChangeKind::Original) return "Reda\xE7\xE3o original (" + std::to_string(OriginalYear(wordings.code)) + ")";
    return "Reda\xE7\xE3o sem ato indicado na nota";
}

}  // namespace cp

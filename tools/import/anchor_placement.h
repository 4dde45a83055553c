#pragma once

#include "heading_recognition.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace cp {

// Where each heading's anchor goes, in page offsets: right before the block
// (paragraph, division, centred block, list item, table...) in which the
// heading's line begins, so that its section begins with that block's own
// formatting; the start tags of formatting and of blocks around it (a block
// quote) and the blanks just in front of the block go with it, so that the
// section before ends behind its own last block.
//
// A heading whose line begins in a block that holds an earlier heading's
// line joins that heading's anchor in front of the block when it would not
// end the earlier heading's section there ("PARTE GERAL" and "TÍTULO I" in
// one paragraph); otherwise, and for a line in no block, the anchor stays at
// the line's first text. The places never decrease.
std::vector<std::size_t> AnchorPlaces(std::string_view page, const std::vector<FoundHeading>& headings);

}  // namespace cp

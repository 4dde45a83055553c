#pragma once

#include "page_text.h"
#include "text/code.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// What the importer knows of a code's pages beyond the table of codes
// (text/code.h), which holds its names, decree and files.

// The code whose decree the page's title or header names; none when it
// names no code or more than one.
std::optional<Code> IdentifyCode(const std::vector<TextLine>& lines);

// The article the code's complete page ends with: "361", "811".
std::string_view LastArticle(Code code);

// Its name in messages (UTF-8): "Código Penal".
std::string MessageName(Code code);

// Every code with its decree, for a page that is none of them (UTF-8): "do
// Código Penal (Decreto-Lei nº 2.848) nem a do Código de Processo Penal
// (Decreto-Lei nº 3.689)".
std::string EveryCodeNamed();

}  // namespace cp

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The code's full name and law, Windows-1252: "Código Penal (Decreto-Lei nº
// 2.848, de 7 de dezembro de 1940)". Empty for an item that is not a code.
std::string_view CodeCitation(int code);

// The government's compiled page of the code.
std::string_view CodePageAddress(int code);

// "Título II" for "TÍTULO II - DOS CRIMES CONTRA O PATRIMÔNIO", "Parte
// Especial" for "PARTE ESPECIAL": the keyword and what names it, without the
// title after " - ".
std::string ShortHeadingName(std::string_view heading);

// The code's citation, then ", art. 155" for an article (`path` ends with the
// shown heading), or the shortened path ", Parte Especial, Título II,
// Capítulo I" for any other heading.
std::string ReferenceLine(int code, const std::vector<std::string>& path);

// The page's address, with the article's own anchor as fragment where
// `document`, the imported page, keeps one (`<a name="art41">`).
std::string ReferenceAddress(int code, std::string_view heading, std::string_view document);

// What Copiar com referência puts after the copied text and an empty line:
// the reference line and the address, each ending in CR LF.
std::string ReferenceBlock(int code, const std::vector<std::string>& path, std::string_view document);

// The heading as a file name: characters that file systems refuse become
// blanks, runs of blanks one, no dot or blank at either end.
std::string SafeFileName(std::string_view heading);

}  // namespace cp

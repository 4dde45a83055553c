#pragma once

#include "output_qt/pdf_layout.h"

#include <string>

namespace cp {

class ReaderContext;

// The section of `heading` as Salvar em PDF and Imprimir diagramado lay it
// out: the text shown (Texto em... included), with the reading options that
// are on, the code's name and the source line.
PdfSection PaperSectionOf(ReaderContext& window, const std::string& heading);

}  // namespace cp

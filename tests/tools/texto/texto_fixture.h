#pragma once

#include "temp_data_directory.h"

#include <string>

namespace cp::testing {

// A data directory with both codes, in Windows-1252: the penal code has a
// part, two titles and an article under each; the procedure code a book with
// one chapter.
class TextoDataDirectory : public TempDataDirectory {
public:
    static constexpr const char* kPenalHtml =
        "<html><P><A NAME=\"PARTE GERAL\">PARTE GERAL</A>"
        "<P><A NAME=\"T\xCDTULO I\">T\xCDTULO I</A>"
        "<P><A NAME=\"Art. 1\xBA\">Art. 1\xBA N\xE3o h\xE1 crime sem lei anterior.</A>"
        "<P><A NAME=\"T\xCDTULO II\">T\xCDTULO II</A>"
        "<P><A NAME=\"Art. 2\xBA\">Art. 2\xBA Ningu\xE9m ser\xE1 punido.</A></html>";
    static constexpr const char* kPenalIndex = "PARTE GERAL\r\nT\xCDTULO I\r\nArt. 1\xBA\r\nT\xCDTULO II\r\nArt. 2\xBA\r\n";
    static constexpr const char* kProcedureHtml =
        "<A NAME=\"LIVRO I\">LIVRO I</A><P><A NAME=\"CAP\xCDTULO \xDANICO\">Do processo \xFAnico</A>";
    static constexpr const char* kProcedureIndex = "LIVRO I\nCAP\xCDTULO \xDANICO\n";

    TextoDataDirectory() {
        Write("cpenal.htm", kPenalHtml);
        Write("cpenal.idx", kPenalIndex);
        Write("cpropenal.htm", kProcedureHtml);
        Write("cpropenal.idx", kProcedureIndex);
    }

    std::string DataDirectory() const { return AppPath() + "dados"; }
};

}  // namespace cp::testing

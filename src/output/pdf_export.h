#pragma once

#include "output/printer_session.h"

#include <QString>

#include <string_view>

class QTextDocument;

namespace cp {

// The printer session with a PDF file on A4 for printer: nothing to choose,
// no printer needed.
class PdfFileSession : public QtPrinterSession {
public:
    explicit PdfFileSession(const QString& fileName);
    bool HasPrinter() override { return true; }
    bool RunDialog() override { return true; }
};

// Writes the pages that printing the section of `heading` gives, through
// QPrinter as a PDF on A4, with the same job title. The file is written
// beside `fileName` under a temporary name and put in its place only when
// whole, replacing any file there; on failure nothing is left under either
// name. No printer is needed.
bool SaveSectionAsPdf(const QString& fileName, QTextDocument& printDocument, std::string_view currentHtml,
                      std::string_view heading, const QString& applicationTitle);

QString PdfFailureMessage();

}  // namespace cp

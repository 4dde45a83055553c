#pragma once

#include "output/pdf_layout.h"
#include "output/printer_session.h"

#include <QString>

namespace cp {

// The printer session with a PDF file on A4 for printer: nothing to choose,
// no printer needed.
class PdfFileSession : public QtPrinterSession {
public:
    explicit PdfFileSession(const QString& fileName);
    bool HasPrinter() override { return true; }
    bool RunDialog() override { return true; }
};

// Writes the section laid out for paper (WriteSectionPdf) to `fileName`. The
// file is written beside it under a temporary name and put in its place only
// when whole, replacing any file there; on failure nothing is left under
// either name. No printer is needed.
bool SaveSectionAsPdf(const QString& fileName, const PdfSection& section);

QString PdfFailureMessage();

}  // namespace cp

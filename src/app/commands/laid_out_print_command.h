#pragma once

#include <QObject>

namespace cp {

class ReaderContext;

// Imprimir diagramado...: the section of the selected heading printed as
// Salvar em PDF lays it out, on the printer's paper. Imprimir keeps its own
// plain printout.
class LaidOutPrintCommand : public QObject {
    Q_OBJECT
public:
    // Adds its action, with the key table's keys, to the window; prints the
    // section of the heading shown.
    explicit LaidOutPrintCommand(ReaderContext& window);

    void Print();

private:
    ReaderContext& window_;
};

}  // namespace cp

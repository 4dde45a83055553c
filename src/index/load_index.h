#pragma once

#include "index/structure_tree.h"
#include "text/document_store.h"

#include <string>

namespace cp {

// The index file of a code item: 0 the Código Penal, 1 the Código de Processo Penal.
std::string IndexFilePath(const DocumentStore& store, int item);

// Reads an index file whole. Throws Failure "Cannot open file <path>", with
// ": não é um arquivo comum" behind it for a FIFO, a device, a directory.
std::string ReadIndexFile(const std::string& path);

// Empties `Indice`, makes the item's document current, reads its index file
// and builds the tree. An item other than 0 or 1 reads nothing and leaves the
// current document as it was.
void LoadIndex(DocumentStore& store, int item, StructureTree& Indice);

}  // namespace cp

#pragma once

#include "index/structure_tree.h"
#include "text/document_store.h"

#include <string>

namespace cp {

// The code's index file (Code::IndexFile) in the store's data directory.
std::string IndexFilePath(const DocumentStore& store, Code code);

// Reads an index file whole. Throws Failure "Cannot open file <path>", with
// ": não é um arquivo comum" behind it for a FIFO, a device, a directory.
std::string ReadIndexFile(const std::string& path);

// Empties `Indice`, makes the code's document current, reads its index file
// and builds the tree.
void LoadIndex(DocumentStore& store, Code code, StructureTree& Indice);

}  // namespace cp

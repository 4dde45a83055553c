#include "load_index.h"

#include "index/index_lines.h"
#include "index/tree_building.h"
#include "text/failure.h"

namespace cp {

std::string IndexFilePath(const DocumentStore& store, Code code) {
    return store.DataFilePath(code.IndexFile());
}

std::string ReadIndexFile(const std::string& path) {
    std::string bytes;
    std::string cause;
    if (!ReadFileBytes(path, bytes, cause)) {
        throw Failure("Cannot open file " + path + (cause == kNotRegularFile ? ": " + cause : std::string()));
    }
    return bytes;
}

void LoadIndex(DocumentStore& store, Code code, StructureTree& Indice) {
    Indice.Clear();
    store.CurrentHtml = store.Document(code);
    const std::string text = ReadIndexFile(IndexFilePath(store, code));
    const std::vector<std::string_view> lines = SplitIndexLines(text);
    BuildTree(Indice, lines);
}

}  // namespace cp

#include "load_index.h"

#include "index/index_lines.h"
#include "index/tree_building.h"
#include "text/failure.h"

namespace cp {

std::string IndexFilePath(const DocumentStore& store, int item) {
    return store.DataFilePath(item == 0 ? kPenalIndex : kProcedureIndex);
}

std::string ReadIndexFile(const std::string& path) {
    std::string bytes;
    std::string cause;
    if (!ReadFileBytes(path, bytes, cause)) {
        throw Failure("Cannot open file " + path + (cause == kNotRegularFile ? ": " + cause : std::string()));
    }
    return bytes;
}

void LoadIndex(DocumentStore& store, int item, StructureTree& Indice) {
    Indice.Clear();
    if (item != 0 && item != 1) return;
    store.CurrentHtml = item == 0 ? store.PenalHtml : store.ProcedureHtml;
    const std::string text = ReadIndexFile(IndexFilePath(store, item));
    const std::vector<std::string_view> lines = SplitIndexLines(text);
    BuildTree(Indice, lines);
}

}  // namespace cp

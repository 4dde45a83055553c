#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace cp {

// One of the laws the program reads, as a value. Its item is its place in
// the list of codes (the window's cCodigo, the companion's CÓDIGO), which is
// also how the files of the data directory and the libraries below number
// it. Another law would be another row of the table in code.cpp.
class Code {
public:
    static constexpr std::size_t kCount = 2;

    static constexpr Code Penal() { return Code(0); }
    static constexpr Code Procedure() { return Code(1); }
    // Every code, in the order of the list.
    static constexpr std::array<Code, kCount> All() { return {Penal(), Procedure()}; }
    // The list's item `item`; none for an item the list does not have (-1
    // for no selection).
    static constexpr std::optional<Code> FromItem(int item) {
        if (item < 0 || static_cast<std::size_t>(item) >= kCount) return std::nullopt;
        return Code(item);
    }

    constexpr int Item() const { return item_; }
    constexpr std::size_t Slot() const { return static_cast<std::size_t>(item_); }
    // The code beside this one, which the search counts and offers ("também
    // 12 no Código de Processo Penal"): the next in the list, round.
    constexpr Code Other() const { return Code((item_ + 1) % static_cast<int>(kCount)); }

    // Its document, its index and its earlier wordings in the data
    // directory: "cpenal.htm", "cpenal.idx", "cpenal.red".
    std::string_view DocumentFile() const;
    std::string_view IndexFile() const;
    std::string_view WordingsFile() const;

    // The rest is Windows-1252. "Código Penal", "Código de Processo Penal".
    std::string_view Name() const;
    // How readers abbreviate it, and Ir para and the companion read it: "CP",
    // "CPP".
    std::string_view Abbreviation() const;
    // Its full name and law: "Código Penal (Decreto-Lei nº 2.848, de 7 de
    // dezembro de 1940)".
    std::string_view Citation() const;
    // The number of its decree, as the laws write it: "2.848", "3.689".
    std::string_view DecreeNumber() const;
    // The year of its decree: 1940, 1941.
    int DecreeYear() const;
    // The government's compiled page of the code.
    std::string_view PageAddress() const;
    // The file name of its non-compiled page, which the other code's page
    // links to: "del2848.htm".
    std::string_view PageFile() const;

    friend constexpr bool operator==(Code, Code) = default;

private:
    constexpr explicit Code(int item) : item_(item) {}
    int item_;
};

}  // namespace cp

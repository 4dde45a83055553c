#include "reading/text_references.h"

#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cp {
namespace {

// A reference as the table writes it: the words linked, the citation and the
// act, in UTF-8.
struct Found {
    std::string words;
    std::string citation;
    ReferredAct act;
    friend bool operator==(const Found&, const Found&) = default;
};

std::string ActName(const ReferredAct& act) {
    if (const std::optional<Code> code = act.NamedCode()) return Cp1252ToUtf8(code->Name());
    if (act.IsOther()) return "other act";
    return act == ReferredAct::ThisCode() ? "deste Código" : "unnamed";
}

void PrintTo(const Found& found, std::ostream* out) {
    *out << '{' << found.words << " | " << found.citation << " | " << ActName(found.act) << '}';
}

struct ReferenceCase {
    const char* text;  // UTF-8
    std::vector<Found> expected;
};

void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.text; }

constexpr ReferredAct kUnnamed = ReferredAct::Unnamed();
constexpr ReferredAct kThis = ReferredAct::ThisCode();
constexpr ReferredAct kPenal = ReferredAct::Named(Code::Penal());
constexpr ReferredAct kProcedure = ReferredAct::Named(Code::Procedure());
constexpr ReferredAct kOther = ReferredAct::Other();

class TextReferencesTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(TextReferencesTest, FindsTheCitedPartsAndTheActNamed) {
    const std::string text = Utf8ToCp1252(GetParam().text);
    std::vector<Found> found;
    for (const TextReference& reference : FindTextReferences(text))
        found.push_back({Cp1252ToUtf8(text.substr(reference.begin, reference.end - reference.begin)),
                         Cp1252ToUtf8(reference.citation), reference.act});
    EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TextReferencesTest,
    ::testing::Values(
        ReferenceCase{"atendendo ao art. 59 deste Código, fixará", {{"art. 59", "art. 59", kThis}}},
        ReferenceCase{"nos arts. 38 e 39 deste Código", {{"arts. 38", "art. 38", kThis}, {"39", "art. 39", kThis}}},
        ReferenceCase{"nos casos dos arts. 751 a 753, poderá",
                      {{"arts. 751", "art. 751", kUnnamed}, {"753", "art. 753", kUnnamed}}},
        ReferenceCase{"nos termos do § 1º do art. 121-A", {{"§ 1º do art. 121-A", "art. 121-A, § 1º", kUnnamed}}},
        ReferenceCase{"o disposto no art. 7º, § 2º, b", {{"art. 7º, § 2º, b", "art. 7º, § 2º, b", kUnnamed}}},
        ReferenceCase{"na forma do art. 3º-B, a autoridade", {{"art. 3º-B", "art. 3º-B", kUnnamed}}},
        ReferenceCase{"no inciso II do art. 155", {{"inciso II do art. 155", "art. 155, II", kUnnamed}}},
        ReferenceCase{"na alínea a do inciso I do art. 5º",
                      {{"alínea a do inciso I do art. 5º", "art. 5º, I, a", kUnnamed}}},
        ReferenceCase{"no parágrafo único do art. 46 do Código Penal;",
                      {{"parágrafo único do art. 46", "art. 46, parágrafo único", kPenal}}},
        ReferenceCase{"no caput do art. 26 do Decreto-Lei nº 2.848, de 7 de dezembro de 1940 – Código Penal",
                      {{"caput do art. 26", "art. 26, caput", kPenal}}},
        ReferenceCase{"incisos I, II ou III do caput do art. 23 do Decreto-Lei nº 2.848",
                      {{"incisos I", "art. 23, I", kPenal},
                       {"II", "art. 23, II", kPenal},
                       {"III do caput do art. 23", "art. 23, III", kPenal}}},
        ReferenceCase{"nos §§ 1o, 2o e 3o do art. 184 do Código Penal",
                      {{"§§ 1o", "art. 184, § 1º", kPenal}, {"2o", "art. 184, § 2º", kPenal},
                       {"3o do art. 184", "art. 184, § 3º", kPenal}}},
        ReferenceCase{"nos arts. 121, §§ 1º e 2º, 122, parágrafo único, 123 e 127 do Código Penal",
                      {{"arts. 121, §§ 1º", "art. 121, § 1º", kPenal},
                       {"2º", "art. 121, § 2º", kPenal},
                       {"122, parágrafo único", "art. 122, parágrafo único", kPenal},
                       {"123", "art. 123", kPenal},
                       {"127", "art. 127", kPenal}}},
        ReferenceCase{"no art. 129, § 1o, I, do Código Penal", {{"art. 129, § 1o, I", "art. 129, § 1º, I", kPenal}}},
        ReferenceCase{"(arts. 20, 21, 26 e § 1º do art. 28, todos do Código Penal)",
                      {{"arts. 20", "art. 20", kPenal}, {"21", "art. 21", kPenal}, {"26", "art. 26", kPenal},
                       {"§ 1º do art. 28", "art. 28, § 1º", kPenal}}},
        ReferenceCase{"nos arts. 148, 149 e 149-A, no § 3º do art. 158 e no art. 159 do Decreto-Lei no 2.848, de 7 "
                      "de dezembro de 1940 (Código Penal), e no art. 239 da Lei no 8.069",
                      {{"arts. 148", "art. 148", kPenal}, {"149", "art. 149", kPenal},
                       {"149-A", "art. 149-A", kPenal}, {"§ 3º do art. 158", "art. 158, § 3º", kPenal},
                       {"art. 159", "art. 159", kPenal}, {"art. 239", "art. 239", kOther}}},
        ReferenceCase{"medida de segurança (Código Penal, arts. 14 e 27), deverá",
                      {{"arts. 14", "art. 14", kPenal}, {"27", "art. 27", kPenal}}},
        ReferenceCase{"(Código Penal, art. 25)", {{"art. 25", "art. 25", kPenal}}},
        ReferenceCase{"previsto no art. 89 do Código de Processo Penal", {{"art. 89", "art. 89", kProcedure}}},
        ReferenceCase{"o art. 282 do Decreto-Lei nº 3.689, de 3 de outubro de 1941",
                      {{"art. 282", "art. 282", kProcedure}}},
        ReferenceCase{"nos arts. 72, a e b, do Código Penal",
                      {{"arts. 72, a", "art. 72, a", kPenal}, {"b", "art. 72, b", kPenal}}},
        ReferenceCase{"nos arts. 51, § 1o, 53, segunda parte, e 54 do Código Penal.",
                      {{"arts. 51, § 1o", "art. 51, § 1º", kPenal}, {"53", "art. 53", kPenal}, {"54", "art. 54", kPenal}}},
        ReferenceCase{"nos arts. 584, § 1º, e 598.",
                      {{"arts. 584, § 1º", "art. 584, § 1º", kUnnamed}, {"598", "art. 598", kUnnamed}}},
        ReferenceCase{"o art. 33, caput e § 1º, e 34 da Lei nº 11.343",
                      {{"art. 33, caput", "art. 33, caput", kOther}, {"§ 1º", "art. 33, § 1º", kOther},
                       {"34", "art. 34", kOther}}},
        // Other acts: named behind or in front, the reference is theirs.
        ReferenceCase{"no art. 5º, inciso LXIII, da Constituição", {{"art. 5º, inciso LXIII", "art. 5º, LXIII", kOther}}},
        ReferenceCase{"(Constituição, arts. 86, 89, § 2º, e 100)",
                      {{"arts. 86", "art. 86", kOther}, {"89, § 2º", "art. 89, § 2º", kOther},
                       {"100", "art. 100", kOther}}},
        ReferenceCase{"o art. 1º do Decreto-Lei nº 3.914, de 9 de dezembro de 1941", {{"art. 1º", "art. 1º", kOther}}},
        ReferenceCase{"o artigo 89, inciso III, do Estatuto da Ordem dos Advogados",
                      {{"artigo 89, inciso III", "art. 89, III", kOther}}},
        ReferenceCase{"o disposto no art. 2º desta Lei", {{"art. 2º", "art. 2º", kOther}}},
        ReferenceCase{"o art. 61 do Código Penal Militar", {{"art. 61", "art. 61", kOther}}},
        ReferenceCase{"nos arts. 227 a 229 do Código de Processo Civil",
                      {{"arts. 227", "art. 227", kOther}, {"229", "art. 229", kOther}}},
        // Words that only look like a part or an act.
        ReferenceCase{"Art. 46. O prazo", {}},
        ReferenceCase{"(art. 16), contar-se-á o prazo do Ministério Público", {{"art. 16", "art. 16", kUnnamed}}},
        ReferenceCase{"nos casos do art. 142, o Ministério Público", {{"art. 142", "art. 142", kUnnamed}}},
        ReferenceCase{"o disposto no art. 16, a autoridade", {{"art. 16", "art. 16", kUnnamed}}},
        ReferenceCase{"o § 2º deste artigo e o inciso I", {}},
        ReferenceCase{"a arte e o artigo de jornal", {}}));

}  // namespace
}  // namespace cp

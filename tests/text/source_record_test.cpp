#include "text/failure.h"
#include "text/source_record.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

CodeSource Page(std::string file, std::string law) {
    return {std::move(file), 634944, std::string(64, 'a'), "2025-10-27", std::move(law), ""};
}

TEST(SourceRecord, ReadsBackWhatItWrites) {
    SourceRecord record;
    record.penal = Page("del2848compilado.htm", "15.229/2025");
    record.procedure = Page("Del3689Compilado.htm", "");
    const SourceRecord read = ParseSourceRecord(FormatSourceRecord(record));
    ASSERT_TRUE(read.penal && read.procedure);
    EXPECT_FALSE(read.sample);
    EXPECT_EQ(read.penal->file, "del2848compilado.htm");
    EXPECT_EQ(read.penal->size, 634944u);
    EXPECT_EQ(read.penal->sha256, std::string(64, 'a'));
    EXPECT_EQ(read.penal->law, "15.229/2025");
    EXPECT_EQ(read.procedure->file, "Del3689Compilado.htm");
    EXPECT_EQ(read.procedure->date, "2025-10-27");
    EXPECT_TRUE(read.procedure->law.empty());
}

TEST(SourceRecord, SaysWhichCompilationEachCodeIs) {
    SourceRecord record;
    record.penal = Page("a.htm", "15.229/2025");
    record.procedure = Page("b.htm", "");
    EXPECT_EQ(SourceLines(record),
              (std::vector<std::string>{"C\xF3" "digo Penal: texto compilado: p\xE1gina de 27/10/2025; \xFAltima altera\xE7\xE3o: Lei n\xBA 15.229, de 2025",
                                        "C\xF3" "digo de Processo Penal: texto compilado: p\xE1gina de 27/10/2025"}));
    EXPECT_EQ(SourceLines(ParseSourceRecord("amostra=sim\n")),
              (std::vector<std::string>{"C\xF3" "digo Penal: amostra: texto de demonstra\xE7\xE3o, n\xE3o \xE9 o texto oficial da lei",
                                        "C\xF3" "digo de Processo Penal: amostra: texto de demonstra\xE7\xE3o, n\xE3o \xE9 o texto oficial da lei"}));
    EXPECT_TRUE(SourceLines(ParseSourceRecord("# nada\n\n")).empty());
    // The law's day where the table of acts gave it at import.
    record.penal->lawDate = "2025-10-21";
    const SourceRecord read = ParseSourceRecord(FormatSourceRecord(record));
    EXPECT_EQ(SourceLines(read)[0], "C\xF3" "digo Penal: texto compilado: p\xE1gina de 27/10/2025; \xFAltima altera\xE7\xE3o: Lei n\xBA 15.229, de 21/10/2025");
    EXPECT_EQ(PageSourceLine(read, Code::Penal()), "Texto compilado de 27/10/2025, planalto.gov.br; \xFAltima altera\xE7\xE3o: Lei n\xBA 15.229, de "
                                       "21/10/2025. N\xE3o substitui o publicado no DOU.");
    EXPECT_ANY_THROW(ParseSourceRecord("cpenal.lei_data=2025-02-30\n"));
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(SourceRecord, AcceptsADayThatExists) {
    SourceRecord record;
    record.penal = Page("a.htm", "");
    record.penal->date = "2024-02-29";
    EXPECT_EQ(ParseSourceRecord(FormatSourceRecord(record)).penal->date, "2024-02-29");
}

TEST(SourceRecord, RefusesMalformedLinesNamingTheLine) {
    const std::string complete = FormatSourceRecord({false, Page("a.htm", ""), std::nullopt});
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"amostra\n", "linha 1: falta \"=\""},
        {"# ok\ncpenal.cor=azul\n", "linha 2: chave desconhecida"},
        {"outro.arquivo=a.htm\n", "linha 1: chave desconhecida"},
        {"amostra=talvez\n", "linha 1: amostra s\xC3\xB3 pode ser \"sim\""},
        {complete + "cpenal.data=27/10/2025\n", "linha 6: data inv\xC3\xA1lida (use AAAA-MM-DD)"},
        {complete + "cpenal.lei=Lei 15.229\n", "linha 6: lei inv\xC3\xA1lida (use N\xC3\x9AMERO/ANO)"},
        {complete + "cpenal.lei=99999999999999999999/2025\n", "linha 6: lei inv\xC3\xA1lida (use N\xC3\x9AMERO/ANO)"},
        {complete + "cpenal.tamanho=grande\n", "linha 6: tamanho inv\xC3\xA1lido"},
        {complete + "cpenal.sha256=ABC\n", "linha 6: sha256 inv\xC3\xA1lido"},
        {complete + "cpenal.arquivo=../a.htm\n", "linha 6: nome de arquivo inv\xC3\xA1lido"},
        {"cpropenal.arquivo=b.htm\n", "faltam arquivo, sha256 ou data de cpropenal.htm"},
        {Replaced(complete, "2025-10-27", "2025-13-45"), "linha 5: data inv\xC3\xA1lida (use AAAA-MM-DD)"},
        {Replaced(complete, "2025-10-27", "2025-02-29"), "linha 5: data inv\xC3\xA1lida (use AAAA-MM-DD)"},
        {Replaced(complete, "a.htm", std::string("a\0b.htm", 7)), "linha 2: caractere de controle no valor"},
        {Replaced(complete, "a.htm", "a\tb.htm"), "linha 2: caractere de controle no valor"},
        {complete + "cpenal.arquivo=b.htm\n", "linha 6: chave repetida (j\xC3\xA1 na linha 2)"},
        {"amostra=sim\namostra=sim\n", "linha 2: chave repetida (j\xC3\xA1 na linha 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseSourceRecord(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.what(), c.message);
        }
    }
}

TEST(SourceRecord, ReadsNoLinesFromAMissingRecord) {
    EXPECT_TRUE(ReadSourceLines("/nao/existe").empty());
    EXPECT_TRUE(ReadPageSourceLine("/nao/existe", Code::Penal()).empty());
}

TEST(SourceRecord, APrintedPageGivesTheDateOfItsCodesPage) {
    SourceRecord record;
    record.procedure = Page("b.htm", "");
    record.procedure->date = "2024-03-09";
    EXPECT_EQ(PageSourceLine(record, Code::Procedure()),
              "Texto compilado de 09/03/2024, planalto.gov.br. N\xE3o substitui o publicado no DOU.");
    // A record that does not name the code says nothing of it...
    EXPECT_TRUE(PageSourceLine(record, Code::Penal()).empty());
    // ...but the sample's says it is one.
    EXPECT_EQ(PageSourceLine(ParseSourceRecord("amostra=sim\n"), Code::Penal()),
              "Amostra: texto de demonstra\xE7\xE3o, n\xE3o \xE9 o texto oficial da lei");
}

}  // namespace
}  // namespace cp

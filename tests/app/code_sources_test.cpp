#include "main_window_fixture.h"
#include "window_controls.h"

#include <QComboBox>

namespace cp::test {
namespace {

constexpr std::string_view kImported =
    "# Origem dos textos\n"
    "cpenal.arquivo=del2848compilado.htm\n"
    "cpenal.tamanho=634944\n"
    "cpenal.sha256=907cf9f96dc72f55ffed95b0a3fa99d801fcd849c4951f44ba8c9edcebb00353\n"
    "cpenal.data=2025-10-27\n"
    "cpenal.lei=15.229/2025\n"
    "cpropenal.arquivo=Del3689Compilado.htm\n"
    "cpropenal.tamanho=879599\n"
    "cpropenal.sha256=6766b689e562b3057d505f3ef6331a328b204bb88966561afeac394160136403\n"
    "cpropenal.data=2025-10-27\n"
    "cpropenal.lei=14.994/2024\n";

using CodeSourcesTest = MainWindowTest;

TEST_F(CodeSourcesTest, TheCodeListTellsWhichCompilationEachCodeIs) {
    directory.Write("origem.txt", kImported);
    EXPECT_EQ(CodeListOf(Open())->toolTip(),
              "Código Penal: texto compilado: página de 27/10/2025; última alteração: Lei nº 15.229, de 2025\n"
              "Código de Processo Penal: texto compilado: página de 27/10/2025; última alteração: Lei nº 14.994, de 2024");
}

TEST_F(CodeSourcesTest, TheSampleSaysItIsTheSample) {
    directory.Write("origem.txt", "amostra=sim\n");
    EXPECT_EQ(CodeListOf(Open())->toolTip(),
              "Código Penal: amostra: texto de demonstração, não é o texto oficial da lei\n"
              "Código de Processo Penal: amostra: texto de demonstração, não é o texto oficial da lei");
}

TEST_F(CodeSourcesTest, AMissingOrMalformedRecordOnlyLeavesTheTooltipEmpty) {
    for (const char* record : {static_cast<const char*>(nullptr), "cpenal.data=ontem\n", "lixo\n", "amostra=sim\namostra=sim\n"}) {
        SCOPED_TRACE(record ? record : "missing");
        directory.Remove("origem.txt");
        if (record) directory.Write("origem.txt", record);
        TformCivil& form = Open();
        EXPECT_TRUE(CodeListOf(form)->toolTip().isEmpty());
        EXPECT_TRUE(Shown().contains(WordsOf("PARTE GERAL")));
        EXPECT_TRUE(messages.errors.isEmpty());
    }
}

TEST_F(CodeSourcesTest, TheRecordIsReadOnceAtStartUp) {
    directory.Write("origem.txt", kImported);
    TformCivil& form = Open();
    const QString shown = CodeListOf(form)->toolTip();
    directory.Remove("origem.txt");
    CodeListOf(form)->setCurrentIndex(1);
    CodeListOf(form)->setCurrentIndex(0);
    EXPECT_EQ(CodeListOf(form)->toolTip(), shown);
}

}  // namespace
}  // namespace cp::test

#include "origin_command.h"

#include "texto_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cp::texto {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Origem(std::vector<std::string> args) {
    args.push_back("origem");
    std::ostringstream out, err;
    const int status = RunOrigem(args, out, err);
    return {status, out.str(), err.str()};
}

constexpr const char* kRecord =
    "cpenal.arquivo=del2848compilado.htm\ncpenal.tamanho=1\ncpenal.sha256="
    "907cf9f96dc72f55ffed95b0a3fa99d801fcd849c4951f44ba8c9edcebb00353\ncpenal.data=2025-10-27\ncpenal.lei=15.229/2025\n";

TEST(Origem, PrintsOneLinePerCodeInUtf8OrWithBrutoInWindows1252) {
    cp::testing::TextoDataDirectory data;
    data.Write("origem.txt", kRecord);
    const Outcome utf8 = Origem({"--dados", data.DataDirectory()});
    EXPECT_EQ(utf8.status, 0) << utf8.err;
    EXPECT_EQ(utf8.out, "Texto compilado: página de 27/10/2025, até a Lei nº 15.229, de 2025\n");
    const Outcome raw = Origem({"--bruto", "--dados", data.DataDirectory()});
    EXPECT_EQ(raw.out, "Texto compilado: p\xE1gina de 27/10/2025, at\xE9 a Lei n\xBA 15.229, de 2025\n");
}

TEST(Origem, FailsWithTwoOnAMissingOrMalformedRecord) {
    cp::testing::TextoDataDirectory data;
    const Outcome missing = Origem({"--dados", data.DataDirectory()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("origem.txt"), std::string::npos) << missing.err;
    data.Write("origem.txt", "cpenal.data=ontem\n");
    const Outcome malformed = Origem({"--dados", data.DataDirectory()});
    EXPECT_EQ(malformed.status, 2);
    EXPECT_NE(malformed.err.find("linha 1: data inv"), std::string::npos) << malformed.err;
    EXPECT_TRUE(malformed.out.empty());
}

}  // namespace
}  // namespace cp::texto

#include "text/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace {

TEST(FileErrorCause, SaysTheUsualCausesInPortuguese) {
    const std::pair<std::errc, std::string> cases[] = {
        {std::errc::no_space_on_device, "n\xC3\xA3o h\xC3\xA1 espa\xC3\xA7o no disco"},
        {std::errc::read_only_file_system, "o sistema de arquivos \xC3\xA9 somente leitura"},
        {std::errc::permission_denied, "permiss\xC3\xA3o negada"},
        {std::errc::operation_not_permitted, "opera\xC3\xA7\xC3\xA3o n\xC3\xA3o permitida"},
        {std::errc::too_many_symbolic_link_levels, "h\xC3\xA1 links simb\xC3\xB3licos em ciclo"},
        {std::errc::io_error, "erro de entrada e sa\xC3\xAD""da"},
        {std::errc::interrupted, "chamada de sistema interrompida"},
        {std::errc::no_such_file_or_directory, "arquivo ou diret\xC3\xB3rio n\xC3\xA3o encontrado"},
        {std::errc::not_a_directory, "n\xC3\xA3o \xC3\xA9 um diret\xC3\xB3rio"},
    };
    for (const auto& [error, cause] : cases) EXPECT_EQ(cp::FileErrorCause(std::make_error_code(error)), cause);
}

TEST(FileErrorCause, GivesTheSameCauseForTheNumberAndForTheCode) {
    EXPECT_EQ(cp::FileErrorCause(ENOSPC), cp::FileErrorCause(std::make_error_code(std::errc::no_space_on_device)));
    const std::filesystem::filesystem_error error("", std::make_error_code(std::errc::too_many_symbolic_link_levels));
    EXPECT_EQ(cp::FileErrorCause(error.code()), "h\xC3\xA1 links simb\xC3\xB3licos em ciclo");
}

TEST(FileErrorCause, NamesAnUnknownCauseByItsNumberInPortuguese) {
    EXPECT_EQ(cp::FileErrorCause(100000), "erro 100000 do sistema");
}

}  // namespace

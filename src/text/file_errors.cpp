#include "text/file_errors.h"

#include <cerrno>
#include <utility>

namespace cp {
namespace {

constexpr std::pair<std::errc, std::string_view> kCauses[] = {
    {std::errc::permission_denied, "permissão negada"},
    {std::errc::operation_not_permitted, "operação não permitida"},
    {std::errc::no_such_file_or_directory, "arquivo ou diretório não encontrado"},
    {std::errc::too_many_symbolic_link_levels, "há links simbólicos em ciclo"},
    {std::errc::io_error, "erro de entrada e saída"},
    {std::errc::interrupted, "chamada de sistema interrompida"},
    {std::errc::no_space_on_device, "não há espaço no disco"},
    {std::errc::read_only_file_system, "o sistema de arquivos é somente leitura"},
    {std::errc::not_a_directory, "não é um diretório"},
    {std::errc::is_a_directory, "é um diretório"},
    {std::errc::directory_not_empty, "o diretório não está vazio"},
    {std::errc::file_exists, "o arquivo já existe"},
    {std::errc::filename_too_long, "nome de arquivo longo demais"},
    {std::errc::file_too_large, "arquivo grande demais"},
    {std::errc::value_too_large, "arquivo grande demais"},
    {std::errc::too_many_files_open, "arquivos abertos demais"},
    {std::errc::too_many_files_open_in_system, "arquivos abertos demais no sistema"},
    {std::errc::not_enough_memory, "memória insuficiente"},
    {std::errc::device_or_resource_busy, "dispositivo ou recurso ocupado"},
    {std::errc::text_file_busy, "arquivo em uso"},
    {std::errc::cross_device_link, "o destino está em outro sistema de arquivos"},
    {std::errc::no_such_device_or_address, "dispositivo ou endereço inexistente"},
    {std::errc::no_such_device, "dispositivo inexistente"},
    {std::errc::resource_unavailable_try_again, "recurso temporariamente indisponível"},
    {std::errc::invalid_argument, "argumento inválido"},
    {std::errc::bad_file_descriptor, "descritor de arquivo inválido"},
    {std::errc::not_supported, "operação não suportada"},
    {std::errc::operation_not_supported, "operação não suportada"},
};

}  // namespace

std::string FileErrorCause(int errorNumber) {
#ifdef EDQUOT
    if (errorNumber == EDQUOT) return "a cota de disco se esgotou";
#endif
    for (const auto& [error, cause] : kCauses) {
        if (static_cast<int>(error) == errorNumber) return std::string(cause);
    }
    return "erro " + std::to_string(errorNumber) + " do sistema";
}

std::string FileErrorCause(const std::error_code& error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) return FileErrorCause(condition.value());
    return "erro desconhecido";
}

}  // namespace cp

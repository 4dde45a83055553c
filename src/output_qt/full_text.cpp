#include "output_qt/full_text.h"

#include "text/document_store.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>
#include <string>

namespace cp {
namespace {

QString FileName(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

bool IsWebAddress(const QString& target) {
    return target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

}  // namespace

DesktopOpener::DesktopOpener(OpenerCommand command) : command_(std::move(command)) {}

DesktopOpener::~DesktopOpener() {
    // Openers still running are ended with this object; their ending is
    // nobody's failure any more.
    for (QProcess* process : running_.findChildren<QProcess*>()) process->disconnect();
}

void DesktopOpener::Open(const QString& target, const QString& workingDirectory, FailureReport failed) {
    if (!IsWebAddress(target) && !QFileInfo(target).isFile()) {
        failed();
        return;
    }
    auto* process = new QProcess(&running_);
    const auto report = std::make_shared<FailureReport>(std::move(failed));
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        // A crash or an exit with an error also ends in finished().
        if (error != QProcess::FailedToStart) return;
        (*report)();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) (*report)();
                         process->deleteLater();
                     });
    if (!IsWebAddress(target)) process->setWorkingDirectory(workingDirectory);
    process->start(command_.program, QStringList(command_.arguments) << target);
}

void OpenFullText(std::optional<Code> code, std::string_view appPath, DocumentOpener& opener,
                  DocumentOpener::FailureReport failed) {
    if (!code) return;
    opener.Open(FileName(DataFilePath(appPath, code->DocumentFile())), FileName(DataDirectoryPath(appPath)), std::move(failed));
}

QString LinkFailureMessage(const QString& address) {
    return QStringLiteral("Não foi possível abrir o endereço: ") + address;
}

QString NoBrowserMessage() {
    return QStringLiteral("Para ver o texto completo é preciso ter um navegador de internet instalado");
}

}  // namespace cp

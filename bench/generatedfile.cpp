/*
 * Runs the generator as a separate process, waits for it without a time limit and hands back the
 * path only after a normal exit with code 0.
 */
#include "generatedfile.h"

#include "figures.h"

#include <QCoreApplication>
#include <QProcess>

#include <stdexcept>

namespace quillet::bench {

std::string GeneratedFile(const BenchOptions& options, const QString& name, const QStringList& arguments)
{
    const QString path = QString::fromStdString(options.workFolder) + '/' + name;
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gen_finance_db"),
                    QStringList{path} + arguments);
    // waitForFinished also returns false when the process could not be started, so a missing
    // generator ends here too.
    if (!generator.waitForFinished(-1) || generator.exitStatus() != QProcess::NormalExit ||
        generator.exitCode() != 0)
        throw std::runtime_error("gen_finance_db failed");
    return path.toStdString();
}

} // namespace quillet::bench

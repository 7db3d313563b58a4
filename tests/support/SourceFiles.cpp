/*
 * Reads files whole, as raw bytes, through QFile, which also opens resource paths. SOURCE_DIR must
 * be a string literal, as it is joined to the slash at compile time.
 */
#include "SourceFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>

std::string SourcePath(const std::string& relative)
{
    return SOURCE_DIR "/" + relative;
}

std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // Throwing keeps an unreadable file from passing for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> CardPictureFile(int card)
{
    return ReadFile(SourcePath("cards/pictures/card" + std::to_string(card) + ".jpg"));
}

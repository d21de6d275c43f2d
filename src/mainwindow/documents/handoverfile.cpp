// Reader of the plug-in hand-over document.
#include "mainwindow/documents/handoverfile.h"
#include "pipeline/userfile.h"

#include <QFile>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <iostream>

namespace Documents {

namespace {
// Child elements contribute their text too, and the reader ends on the closing tag, so the loop in
// ParseHandOver goes on with the next sibling. Markup that was escaped in the XML is dropped by
// the HTML step: an element holding "&lt;b&gt;a&lt;/b&gt;" yields "a".
QString PlainText(QXmlStreamReader& xml)
{
    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}
} // namespace

bool IsSafeFileName(const QString& name)
{
    // ".." is refused anywhere in the name, so "a..b.tif" fails as well as "../b.tif".
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains(QLatin1String(".."));
}

SHandOver ParseHandOver(const QString& text)
{
    SHandOver doc;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("SourceApplication")) {
            doc.sourceApplication = PlainText(xml);
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            const int n = PlainText(xml).trimmed().toInt(&ok);
            // Text that is no number, zero or a negative count gives 0, and then the index test
            // below accepts no image element at all.
            doc.imageCount = ok && n > 0 ? n : 0;
        } else if (name == QLatin1String("ImportPath")) {
            doc.importPath = PlainText(xml);
        } else if (name == QLatin1String("ExportPath")) {
            doc.exportPath = PlainText(xml);
        } else if (name == QLatin1String("PluginType")) {
            doc.pluginType = PlainText(xml);
        } else if (name == QLatin1String("ExportImage")) {
            const QString image = PlainText(xml);
            if (IsSafeFileName(image))
                doc.exportImage = image;
            else
                doc.refusedNames << image;
        } else if (name == QLatin1String("SourcePath")) {
            const QString source = PlainText(xml);
            // "D:/shots" becomes "D:/shots/", ready for a file name to be appended.
            doc.sourcePath = source == QLatin1String("NA") ? QString() : source + "/";
        } else if (name.startsWith(QLatin1String("Image")) && name.size() == 9) {
            bool ok = false;
            const int index = name.mid(5).toInt(&ok);
            // The index is checked against the count read so far, so ImageCount has to stand
            // before the images; without it the default of 3 allows Image0000 to Image0002.
            // Comparing with the rebuilt name admits four plain digits only: "Image+001" parses as
            // 1 but is not "Image0001".
            if (!ok || index < 0 || index >= doc.imageCount || name != QString::asprintf("Image%04d", index))
                continue;
            const QString image = PlainText(xml);
            // The import folder is joined here, so ImportPath must also come first.
            if (IsSafeFileName(image))
                doc.imagePaths << doc.importPath + "/" + image;
            else
                doc.refusedNames << image;
        }
    }
    if (xml.hasError()) {
        doc.invalidToken = true;
        std::cout << "Invalid token found" << std::endl;
    }
    return doc;
}

EHandOverRead ReadHandOverFile(const QString& path, SHandOver& doc)
{
    doc = SHandOver();
    if (UserFile::Check(path, MAX_HANDOVER_BYTES) == UserFile::ECheck::TooLarge)
        return EHandOverRead::TooLarge;
    bool ok = false;
    const QByteArray bytes = UserFile::ReadRegular(path, MAX_HANDOVER_BYTES, nullptr, &ok);
    if (!ok)
        return EHandOverRead::Unreadable;
    doc = ParseHandOver(QString::fromUtf8(bytes));
    // An XML error alone does not fail the read: if one image was accepted before it, the result
    // is Ok with invalidToken set. When each name was refused, the result is NoImages and
    // refusedNames tells which.
    return doc.imagePaths.isEmpty() ? EHandOverRead::NoImages : EHandOverRead::Ok;
}

} // namespace Documents

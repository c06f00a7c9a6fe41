#include "common/pdfinfoqpdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace PdfInfo {

QByteArray withInfoByQpdf(QByteArrayView pdf, const Fields &fields) {
    if (!pdf.startsWith("%PDF"))
        return {};
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // The document is one the program has just painted: a damaged one is a failure,
        // never something to guess at.
        document.setAttemptRecovery(false);
        document.processMemoryFile("document.pdf", pdf.data(), size_t(pdf.size()));

        QPDFObjectHandle trailer = document.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        const auto set = [&info](const char *key, const QString &value) {
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value.toStdString()));
        };
        set("/Title", fields.title);
        set("/Subject", fields.subject);
        set("/Creator", fields.creator);
        set("/Producer", fields.producer);
        // The XML metadata repeats title, creator and producer as Qt wrote them, and a
        // viewer may prefer it to the dictionary; the dictionary alone holds the truth.
        QPDFObjectHandle root = document.getRoot();
        if (root.hasKey("/Metadata"))
            root.removeKey("/Metadata");

        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setStreamDataMode(qpdf_s_preserve); // pages and pictures go out byte for byte
        // The file's identifier from its content, not from the clock: the same document
        // gives the same bytes whenever it is written.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace PdfInfo

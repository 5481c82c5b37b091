/*
 * Turns the XML answer to a PROPFIND into a flat list of entries in one streaming pass, and an
 * href into a bare file name. A DAV response element opens an entry, its href and resourcetype
 * children fill it, and its end tag stores it. A refusal at any point drops the entries gathered
 * so far, so the caller gets the whole listing or nullopt.
 */
#include "core/sync/propfind.h"

#include <QByteArray>
#include <QUrl>
#include <QXmlStreamReader>

namespace corvane::webdav {

namespace {

constexpr QStringView davNs = u"DAV:";

// Compares the namespace URI, not the prefix, so D:href and a plain href under a default DAV:
// namespace match alike.
bool isDav(const QXmlStreamReader& xml, QStringView name) {
    return xml.namespaceUri() == davNs && xml.name() == name;
}

} // namespace

std::optional<std::vector<DavEntry>> parsePropfind(std::string_view text) {
    QXmlStreamReader xml(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    std::vector<DavEntry> entries;
    std::optional<DavEntry> current;
    bool inResourceType = false;
    bool sawMultistatus = false;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // A multistatus needs neither; entity tricks are refused outright.
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            if (++depth > maxPropfindDepth) return std::nullopt;
            if (depth == 1) {
                if (!isDav(xml, u"multistatus")) return std::nullopt;
                sawMultistatus = true;
            } else if (isDav(xml, u"response")) {
                current = DavEntry{};
            } else if (current && isDav(xml, u"href") && current->href.empty()) {
                current->href =
                    xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toStdString();
                // Without this the count would gain one per response, and a listing would hit
                // maxPropfindDepth after some 30 files.
                --depth; // readElementText consumed the end element
            } else if (current && isDav(xml, u"resourcetype")) {
                inResourceType = true;
            } else if (current && inResourceType && isDav(xml, u"collection")) {
                current->collection = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (isDav(xml, u"resourcetype")) inResourceType = false;
            if (isDav(xml, u"response") && current) {
                if (entries.size() >= maxPropfindEntries) return std::nullopt;
                entries.push_back(std::move(*current));
                current.reset();
            }
            break;
        default:
            break;
        }
    }
    // A document cut off midway counts as an error here, even if complete responses came before
    // the cut.
    if (xml.hasError() || !sawMultistatus) return std::nullopt;
    return entries;
}

std::string hrefName(std::string_view href) {
    const QUrl url(QString::fromUtf8(href.data(), static_cast<qsizetype>(href.size())));
    QString path = url.path(QUrl::FullyDecoded);
    if (path.endsWith(u'/')) return {};
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path. Example:
    // "/dav/vrel-apps/a%20b.json" gives "a b.json".
    const auto slash = path.lastIndexOf(u'/');
    return path.mid(slash + 1).toStdString();
}

} // namespace corvane::webdav

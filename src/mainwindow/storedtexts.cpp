/*
 * Gives each distinct stored text of a column a number and decodes it just once. A lookup tries
 * one slot in a table of recent numbers, then the hash index, and only for a new text decodes and
 * appends. A number is the text's position in both m_stored and m_texts, so the two must grow
 * together.
 */
#include "mainwindow/storedtexts.h"

#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"

#include <cstring>

namespace mainwindow {

namespace {

size_t recentPlace(QByteArrayView bytes, size_t places)
{
    quint64 h = quint64(bytes.size());
    const char *p = bytes.data();
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    quint64 tail = 0;
    for (qsizetype k = 0; k < n; ++k)
        tail = tail << 8 | quint8(p[k]);
    h = (h ^ tail) * 0x9E3779B97F4A7C15ull;
    // The mask reaches every slot only when places is a power of two, as 1024 is.
    return size_t(h ^ h >> 29) & (places - 1);
}

} // namespace

qsizetype StoredTexts::indexOf(QByteArrayView stored, bool &isNew)
{
    isNew = false;
    // The slot is only a hint, so the bytes are compared in full; both paths below refresh it.
    qsizetype &recent = m_recent[recentPlace(stored, m_recent.size())];
    if (recent >= 0) {
        const QByteArray &known = m_stored[size_t(recent)];
        if (known.size() == stored.size() &&
            std::memcmp(known.constData(), stored.data(), size_t(stored.size())) == 0)
            return recent;
    }
    // Looked up without a copy; only a new text's bytes are kept.
    const auto it = m_index.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
    if (it != m_index.constEnd())
        return recent = it.value();
    isNew = true;
    QString text;
    platform::RecordFile::decodeText(stored, m_width, text);
    m_texts.push_back(catalogue::rtrim(text));
    m_stored.push_back(stored.toByteArray());
    recent = qsizetype(m_texts.size() - 1);
    m_index.insert(m_stored.back(), recent);
    return recent;
}

} // namespace mainwindow

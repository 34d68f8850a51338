#include "mainwindow/storedtexts.h"

#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"

namespace mainwindow {

qsizetype StoredTexts::indexOf(QByteArrayView stored, bool &isNew)
{
    // Looked up without a copy; only a new text's bytes are kept.
    const auto it = m_index.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
    isNew = it == m_index.constEnd();
    if (!isNew)
        return it.value();
    QString text;
    platform::RecordFile::decodeText(stored, m_width, text);
    m_texts.push_back(catalogue::rtrim(text));
    const auto index = qsizetype(m_texts.size() - 1);
    m_index.insert(stored.toByteArray(), index);
    return index;
}

} // namespace mainwindow

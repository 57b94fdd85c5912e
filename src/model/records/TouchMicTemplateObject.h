#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

namespace Model::MicTemplates {

// What every object on a touch-template page has: its place and size in pixels, its ID and the
// name of its kind. Only the kinds are made; each gives its TypeName here, so ObjectTypeName
// always names the kind.
struct TouchMicTemplateObject {
    qint32 Height = 0;
    qint32 Width = 0;
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 ID = 0;
    std::optional<QString> ObjectTypeName;

    template <class V> void Fields(V& v)
    {
        v("Height", Height);
        v("Width", Width);
        v("Left", Left);
        v("Top", Top);
        v("ID", ID);
        v("ObjectTypeName", ObjectTypeName);
    }

protected:
    explicit TouchMicTemplateObject(const char* typeName) : ObjectTypeName(QString::fromLatin1(typeName)) {}
};

} // namespace Model::MicTemplates

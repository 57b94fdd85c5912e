#pragma once
// The visual alerts page: the alert-image categories, and the images of the selected category in a
// grid where each row can take a picture file (uploaded to the controller) and show its picture.
// Adding, removing and describing images edits the configuration in memory.
//
// One upload at a time: the grid is off while it runs and the image shows as loading. The image
// keeps the file name and picture it had until the controller has the new file; only then does it
// name the new file and show the picture fetched back from the controller. A failed upload leaves
// it as it was. UI thread only.
//
// The row buttons are widgets over the grid's cells: they are made for the rows in view as the
// rows come into view, so that a category of hundreds of images makes a few dozen widgets, not
// hundreds, each time it is selected.

#include "config/Forward.h"
#include "services/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

class QFile;
class QGroupBox;
class QListWidget;

namespace Views::Configuration {

class VisualAlerts : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using ImagePtr = std::shared_ptr<ConfigurationObjects::AlertImage>;
    using CategoryPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImageCategory>;

    static constexpr int DescriptionColumn = 1;

    explicit VisualAlerts(QWidget* parent = nullptr);
    ~VisualAlerts() override;

    void ApplyContext(ContextPtr context) override;

    QListWidget* LbAlertImageCategories() const { return m_categories; }
    QGroupBox* GrpAlertCategories() const { return m_group; }
    GUI::DataGrid::QivDataGrid* GrdAlertImages() const { return m_grid; }

    /// The category selected in the list; none without one.
    CategoryPtr SelectedCategory() const;
    /// The images the grid shows, in list order.
    const QList<ImagePtr>& ShownImages() const { return m_shown; }
    /// The image being uploaded; none between uploads.
    const ImagePtr& CurrentImageOwner() const { return m_currentImageOwner; }

    void lbAlertImageCategories_SelectionChanged_1();
    void RefreshAlertImages();
    void btnAddAlertImage_Click();
    void btnRemoveAlertImage_Click();
    QCoro::Task<> RemoveAlertImageAsync(ImagePtr image);
    /// The row's browse button; `tag` is the row's image.
    void btnBrowseForImage_Click(const ImagePtr& tag);
    QCoro::Task<> BrowseForImageAsync(ImagePtr tag);
    void uploader_UploadComplete(Helpers::ImageUploader* sender, const Helpers::ImageUploadEventArgs& args);
    /// The row's preview button.
    void BtnPreview_Click(const ImagePtr& tag);
    QCoro::Task<> PreviewAsync(ImagePtr tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshCategories();
    void rebuildRowButtons();
    void placeRowButtonsInView();
    QCoro::Task<> downloadAsync(QString fileName);

    QListWidget* m_categories;
    QGroupBox* m_group;
    GUI::DataGrid::QivDataGrid* m_grid;
    QList<CategoryPtr> m_categoryRows;
    QList<ImagePtr> m_shown;
    /// The image of each grid row (none for a row without one), and whether the row has its
    /// buttons yet.
    QList<ImagePtr> m_rowImages;
    QList<bool> m_rowButtonsPlaced;
    ImagePtr m_currentImageOwner;
    std::unique_ptr<Helpers::ImageUploader> m_uploader;
    std::unique_ptr<QFile> m_uploadFile;
    QMetaObject::Connection m_rootConnection;
};

} // namespace Views::Configuration

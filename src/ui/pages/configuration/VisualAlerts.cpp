/*
 * Shows alert image categories beside a grid of the selected category's images, and runs the add,
 * remove, upload and preview actions on them. The root's category signal refills the category
 * list, the selected category filters the root's images into m_shown, and the grid reset that
 * follows rebuilds the row buttons. Remove, browse and preview clicks queue a coroutine, so the
 * click handler has returned before a dialog or picker opens. A coroutine that goes on using the
 * page after a wait first checks that the page still exists. While m_uploader is set, no second
 * upload starts.
 */
#include "ui/pages/configuration/VisualAlerts.h"

#include "config/actions/AlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialog.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/ImageUploader.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "strings/ApplicationStrings.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace Views::Configuration {

using ConfigurationObjects::AlertImage;
using ConfigurationObjects::Extensions::AsyncExtensions;

namespace {

// Position of the template column, the fourth one the constructor adds. It has to change together
// with the order of the AddColumn calls, as does DescriptionColumn in the class.
constexpr int RowButtonsColumn = 3;

} // namespace

VisualAlerts::VisualAlerts(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("VisualAlerts"));
    SetTitle(Types::ApplicationStrings::Cfg_Header_AlertImages());
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Categories"), this));
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("LbAlertImageCategories"));
    left->addWidget(m_categories, 1);
    layout->addLayout(left, 1);
    connect(m_categories, &QListWidget::currentRowChanged, this, [this] { lbAlertImageCategories_SelectionChanged_1(); });

    m_group = new QGroupBox(tr("Alert Images"), this);
    m_group->setObjectName(QStringLiteral("GrpAlertCategories"));
    // Hidden until a category is selected; the selection handler switches it from then on.
    m_group->setVisible(false);
    auto* groupLayout = new QVBoxLayout(m_group);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("Add Image"), m_group);
    add->setObjectName(QStringLiteral("btnAddAlertImage"));
    auto* remove = new QPushButton(tr("Remove Image"), m_group);
    remove->setObjectName(QStringLiteral("btnRemoveAlertImage"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    groupLayout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { btnAddAlertImage_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { btnRemoveAlertImage_Click(); });

    m_grid = new GUI::DataGrid::QivDataGrid(m_group);
    m_grid->setObjectName(QStringLiteral("GrdAlertImages"));
    auto id = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("ID"), QStringLiteral("ID"));
    id->IsReadOnly = true;
    m_grid->AddColumn(std::move(id));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Description"), QStringLiteral("Description")));
    auto file = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("File Name"), QStringLiteral("FileName"));
    file->IsReadOnly = true;
    m_grid->AddColumn(std::move(file));
    // The cells of this column have no value of their own: placeRowButtonsInView lays a widget
    // with the two buttons over them.
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QString(), [](const GUI::DataGrid::SourceItem&, int) { return QVariant(); }));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    groupLayout->addWidget(m_grid, 1);
    layout->addWidget(m_group, 3);

    // The row buttons sit on the rows the grid shows: placed again for a new list (the grid drops
    // the old ones with it) and when the grid reorders its rows, and made for the rows that come
    // into view as it scrolls or grows.
    connect(m_grid->model(), &QAbstractItemModel::modelReset, this, &VisualAlerts::rebuildRowButtons);
    // Queued, unlike the reset above, so the buttons are placed after the grid has finished
    // handling the layout change and not in the middle of it.
    connect(m_grid->model(), &QAbstractItemModel::layoutChanged, this, &VisualAlerts::rebuildRowButtons, Qt::QueuedConnection);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &VisualAlerts::placeRowButtonsInView);
    // The viewport receives its own resize events, so eventFilter has to watch it to learn that a
    // taller grid shows more rows.
    m_grid->viewport()->installEventFilter(this);
}

VisualAlerts::~VisualAlerts()
{
    // The grid goes with the page's children, after the row lists: nothing it does on its way
    // may place buttons.
    disconnect(m_grid->model(), nullptr, this, nullptr);
    disconnect(m_grid->verticalScrollBar(), nullptr, this, nullptr);
    m_grid->viewport()->removeEventFilter(this);
}

// Moves the page to another context. The connection to the previous root is dropped first, so that
// a root no longer shown cannot refill the list; on the first call there is none yet and the
// disconnect does nothing.
void VisualAlerts::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    disconnect(m_rootConnection);
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    // The signal reports later changes, so the list is filled once by hand below.
    m_rootConnection = connect(root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("AlertImageCategories"))
            refreshCategories();
    });
    refreshCategories();
}

// Refills the list and keeps the selection if the same category object is still there. With
// categories A, null, B and B selected, the null is skipped in both the widget and m_categoryRows,
// so B is found at row 1.
void VisualAlerts::refreshCategories()
{
    // Read before the clearing below, because it is looked up from the current row and
    // m_categoryRows.
    const CategoryPtr selected = SelectedCategory();
    // Clearing and reselecting would each run the selection handler, partly on a half-filled list.
    // With the signals blocked it runs once, by the call at the end.
    const QSignalBlocker blocker(m_categories);
    m_categories->clear();
    m_categoryRows.clear();
    int selectedRow = -1;
    if (Context()) {
        for (const auto& category : Context()->ConfigSystem()->AlertImageCategories()) {
            if (!category)
                continue;
            if (category == selected)
                selectedRow = int(m_categoryRows.size());
            m_categoryRows.append(category);
            m_categories->addItem(new QListWidgetItem(category->DisplayString()));
        }
    }
    // Stays -1 when the earlier category is gone, which leaves no row current and so hides the
    // image group.
    m_categories->setCurrentRow(selectedRow);
    lbAlertImageCategories_SelectionChanged_1();
}

VisualAlerts::CategoryPtr VisualAlerts::SelectedCategory() const
{
    // The row is -1 when nothing is selected. The upper bound covers the widget and m_categoryRows
    // being out of step.
    const int row = m_categories->currentRow();
    return row >= 0 && row < m_categoryRows.size() ? m_categoryRows.at(row) : nullptr;
}

void VisualAlerts::lbAlertImageCategories_SelectionChanged_1()
{
    if (SelectedCategory()) {
        m_group->setVisible(true);
        RefreshAlertImages();
    } else {
        m_group->setVisible(false);
    }
}

// Filters the root's images by category identity, not by ID or name. The grid gets a list built
// here, so code that adds or removes an image has to call this again for the grid to show it.
void VisualAlerts::RefreshAlertImages()
{
    if (!Context())
        return;
    const CategoryPtr category = SelectedCategory();
    QList<ImagePtr> shown;
    for (const auto& image : Context()->ConfigSystem()->AlertImages()) {
        auto alert = std::dynamic_pointer_cast<AlertImage>(image);
        if (alert && category && alert->Category() == category)
            shown.append(std::move(alert));
    }
    // Must be set before the grid gets its list: the reset calls rebuildRowButtons directly, and
    // that reads m_shown.
    m_shown = shown;
    // The new list resets the grid, which places the row buttons.
    m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(shown));
}

bool VisualAlerts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        placeRowButtonsInView();
    // The resize is only observed and goes on to the viewport as usual.
    return QivPageBase::eventFilter(watched, event);
}

// Starts the row buttons afresh in three steps: take off the old widgets, match each grid row to
// its image, then place buttons on the rows in view. The placed flags still describe the previous
// layout on entry, so the first loop stops at the shorter of the two: with 40 flags and 12 rows it
// visits rows 0 to 11.
void VisualAlerts::rebuildRowButtons()
{
    // Buttons placed before a reordering may stand on another image's row now.
    const int rows = m_grid->model()->rowCount();
    for (int row = 0; row < std::min<int>(rows, int(m_rowButtonsPlaced.size())); ++row) {
        if (m_rowButtonsPlaced.at(row))
            m_grid->setIndexWidget(m_grid->model()->index(row, RowButtonsColumn), nullptr);
    }
    // The grid's items carry a plain object pointer, while the buttons need the shared one. The
    // hash gives it in one lookup per row instead of a search through m_shown.
    QHash<const QObject*, ImagePtr> images;
    images.reserve(m_shown.size());
    for (const auto& image : m_shown)
        images.insert(image.get(), image);
    const auto shown = m_grid->ItemsSource();
    m_rowImages = QList<ImagePtr>(rows);
    m_rowButtonsPlaced = QList<bool>(rows, false);
    // A row beyond the source, or one whose object is not in m_shown, keeps a null image and gets
    // no buttons.
    for (int row = 0; shown && row < rows && row < shown->size(); ++row)
        m_rowImages[row] = images.value(shown->at(row).Object);
    placeRowButtonsInView();
    // Comes after the placing, because the size hints of the cell widgets count towards the
    // column's width.
    m_grid->resizeColumnToContents(RowButtonsColumn);
}

// Makes buttons for the visible rows that have none yet, so it can run at each scroll step. With
// 500 rows of 30 pixels in a 600 pixel viewport scrolled to row 100, rowAt gives 100 at the top
// and 119 at the bottom, and at most 20 widgets are made.
void VisualAlerts::placeRowButtonsInView()
{
    // A queued rebuild may still be pending, so the model can have more rows than there are flags;
    // the smaller count keeps the lookups below in range.
    const int rows = std::min<int>(m_grid->model()->rowCount(), int(m_rowButtonsPlaced.size()));
    const int height = m_grid->viewport()->height();
    const int first = m_grid->rowAt(0);
    if (rows == 0 || height <= 0 || first < 0)
        return;
    const int below = m_grid->rowAt(height - 1);
    // rowAt gives -1 when the rows end above the bottom edge. Ten short rows in a tall viewport
    // therefore make row 9 the last.
    const int last = below < 0 ? rows - 1 : std::min(below, rows - 1);
    for (int row = first; row <= last; ++row) {
        if (m_rowButtonsPlaced.at(row))
            continue;
        // Set before the image is looked at, so a row without an image is not examined again at
        // the next scroll.
        m_rowButtonsPlaced[row] = true;
        const ImagePtr& image = m_rowImages.at(row);
        if (!image)
            continue;
        // Needs no parent here: setIndexWidget hands it to the grid, which deletes it when it is
        // replaced or the grid is reset.
        auto* cell = new QWidget;
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(2, 0, 2, 0);
        // The buttons must not keep a removed image alive. Once it is gone, lock() gives null and
        // both click handlers return.
        const std::weak_ptr<AlertImage> weak = image;
        auto* browse = new QPushButton(tr("Browse..."), cell);
        browse->setObjectName(QStringLiteral("btnBrowseForImage"));
        auto* preview = new QPushButton(tr("Preview"), cell);
        preview->setObjectName(QStringLiteral("BtnPreview"));
        connect(browse, &QPushButton::clicked, this, [this, weak] { btnBrowseForImage_Click(weak.lock()); });
        connect(preview, &QPushButton::clicked, this, [this, weak] { BtnPreview_Click(weak.lock()); });
        cellLayout->addWidget(browse);
        cellLayout->addWidget(preview);
        m_grid->setIndexWidget(m_grid->model()->index(row, RowButtonsColumn), cell);
    }
}

void VisualAlerts::btnAddAlertImage_Click()
{
    if (!Context())
        return;
    const auto root = Context()->ConfigSystem();
    auto image = std::make_shared<AlertImage>(root.get());
    const CategoryPtr category = SelectedCategory();
    // Has to be set before the refresh, which shows images of the selected category. Without a
    // selection the ID stays empty.
    image->SetCategoryID(category ? std::optional<qint32>(category->ID()) : std::nullopt);
    root->AddAlertImage(image);
    RefreshAlertImages();
    // The new row is selected first; once the grid has settled on it, its description opens for
    // typing.
    const std::weak_ptr<AlertImage> weak = image;
    // Both steps are tied to the grid and are dropped if it is destroyed first. The row is looked
    // up when the first step runs, and an image that is no longer shown ends it there.
    QMetaObject::invokeMethod(
        m_grid,
        [this, weak] {
            const auto added = weak.lock();
            const qsizetype row = added ? m_shown.indexOf(added) : -1;
            if (row < 0)
                return;
            m_grid->selectRow(int(row));
            QMetaObject::invokeMethod(
                m_grid,
                [this, row] {
                    const QModelIndex cell = m_grid->model()->index(int(row), DescriptionColumn);
                    m_grid->setCurrentIndex(cell);
                    m_grid->edit(cell);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void VisualAlerts::btnRemoveAlertImage_Click()
{
    // The selection gives a plain pointer, so the loop finds the shared one in m_shown. With
    // nothing selected there is no match, since m_shown holds no null.
    const auto selected = m_grid->SelectedItem();
    ImagePtr image;
    for (const auto& candidate : m_shown) {
        if (candidate.get() == selected.Object)
            image = candidate;
    }
    if (!image || !Context())
        return;
    QMetaObject::invokeMethod(
        this, [this, image] { AsyncExtensions::Forget(RemoveAlertImageAsync(image)); }, Qt::QueuedConnection);
}

QCoro::Task<> VisualAlerts::RemoveAlertImageAsync(ImagePtr image)
{
    // The page may be closed while the question is open. The pointer turns null then, and it has
    // to be tested before Context(), which is a call on the page.
    const QPointer<VisualAlerts> self(this);
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(image->DisplayString());
        const bool yes = co_await std::move(asked);
        if (!yes || !self || !Context())
            co_return;
        Context()->ConfigSystem()->RemoveAlertImage(image);
        RefreshAlertImages();
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error removing image"));
    }
}

void VisualAlerts::btnBrowseForImage_Click(const ImagePtr& tag)
{
    // A null tag means the row's image is gone; a set m_uploader means an upload is still running.
    if (!tag || m_uploader)
        return;
    QMetaObject::invokeMethod(
        this, [this, tag] { AsyncExtensions::Forget(BrowseForImageAsync(tag)); }, Qt::QueuedConnection);
}

// Lets the user pick a picture and starts its upload; uploader_UploadComplete does the rest. The
// checks of the click handler are repeated because this runs later, and once more after the
// picker, as another upload may have begun while it was open.
QCoro::Task<> VisualAlerts::BrowseForImageAsync(ImagePtr tag)
{
    const QPointer<VisualAlerts> self(this);
    if (!tag || m_uploader || !Context())
        co_return;
    try {
        auto* context = dynamic_cast<Repositories::InMemoryMorvContext*>(Context().get());
        const auto shell = context ? context->Shell() : nullptr;
        const auto pickers = shell ? shell->Pickers : nullptr;
        // The picker is reached through the shell of an InMemoryMorvContext; with another kind of
        // context this ends in the error message below.
        if (!pickers)
            throw std::runtime_error("There is no file picker to choose the picture with");
        const QList<Repositories::IFilePickers::FileType> types{
            {QStringLiteral("JPEG"), {QStringLiteral(".jpg")}},
            {QStringLiteral("PNG"), {QStringLiteral(".png")}},
            {QStringLiteral("BMP"), {QStringLiteral(".bmp")}},
            {QStringLiteral("TIFF"), {QStringLiteral(".tif")}},
        };
        QCoro::Task<std::optional<QString>> picked = pickers->PickOpenFileAsync(types, Repositories::IFilePickers::StartFolder::Default);
        const std::optional<QString> path = co_await std::move(picked);
        if (!path || !self || !Context() || m_uploader)
            co_return;
        // Opened before the page's state changes, so a file that cannot be read leaves the grid on
        // and the image not loading.
        auto file = std::make_unique<QFile>(*path);
        if (!file->open(QIODevice::ReadOnly))
            throw std::runtime_error("The picture file cannot be opened: " + file->errorString().toStdString());
        m_grid->setEnabled(false);
        // The image keeps its file name and picture until the controller has the new file.
        m_currentImageOwner = tag;
        m_currentImageOwner->SetIsLoading(true);
        // BeginUpload is given a reference to the file, so the page keeps it open until the upload
        // completes.
        m_uploadFile = std::move(file);
        m_uploader = std::make_unique<Helpers::ImageUploader>(*Context());
        // Connected before the upload begins, so that its completion cannot be missed.
        connect(m_uploader.get(), &Helpers::ImageUploader::UploadComplete, this, &VisualAlerts::uploader_UploadComplete);
        m_uploader->BeginUpload(QFileInfo(*path).fileName(), *m_uploadFile);
    } catch (const std::exception&) {
        if (!self)
            co_return;
        GUI::Messages::SendError(QStringLiteral("Error uploading image"));
    }
}

void VisualAlerts::uploader_UploadComplete(Helpers::ImageUploader* sender, const Helpers::ImageUploadEventArgs& args)
{
    // A signal from an uploader the page no longer holds must not end the current upload.
    if (sender != m_uploader.get())
        return;
    if (args.Successful() && Context()) {
        GUI::Messages::SendStatus(QStringLiteral("Upload complete"));
        // The name has to be on the image before the queued download runs, because downloadAsync
        // finds the image by it.
        if (m_currentImageOwner)
            m_currentImageOwner->SetFileName(args.Filename());
        const QString fileName = args.Filename();
        QMetaObject::invokeMethod(
            this, [this, fileName] { AsyncExtensions::Forget(downloadAsync(fileName)); }, Qt::QueuedConnection);
    } else {
        GUI::Messages::SendError(QStringLiteral("Error: ") + args.Reason().value_or(QString()));
    }
    // Both outcomes pass through here: the grid comes back on, the image stops loading, and
    // releasing m_uploader lets the next browse click through.
    m_grid->setEnabled(true);
    if (m_currentImageOwner) {
        m_currentImageOwner->SetIsLoading(false);
        m_currentImageOwner.reset();
    }
    // Inside the uploader's own signal: it goes once the signal has returned.
    m_uploader.release()->deleteLater();
    m_uploadFile.reset();
    m_grid->viewport()->update();
}

QCoro::Task<> VisualAlerts::downloadAsync(QString fileName)
{
    const QPointer<VisualAlerts> self(this);
    try {
        // Held for the whole download, so the image is searched for in the configuration the bytes
        // were fetched from, even if the page has moved to another context.
        const ContextPtr context = Context();
        if (!context)
            co_return;
        QCoro::Task<std::optional<QByteArray>> fetched = context->GetHostedImageAsync(fileName);
        const std::optional<QByteArray> bytes = co_await std::move(fetched);
        if (!bytes || !self)
            co_return;
        // The first image with this file name takes the bytes. The loop is left right after the
        // wait, so it does not step through a list that may have changed meanwhile.
        for (const auto& image : context->ConfigSystem()->AlertImages()) {
            auto alert = std::dynamic_pointer_cast<AlertImage>(image);
            if (alert && alert->FileName() == fileName) {
                QCoro::Task<> loaded = alert->LoadImageBytesAsync(*bytes);
                co_await std::move(loaded);
                break;
            }
        }
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error downloading image"));
    }
}

void VisualAlerts::BtnPreview_Click(const ImagePtr& tag)
{
    if (!tag || !Context())
        return;
    QMetaObject::invokeMethod(
        this, [this, tag] { AsyncExtensions::Forget(PreviewAsync(tag)); }, Qt::QueuedConnection);
}

QCoro::Task<> VisualAlerts::PreviewAsync(ImagePtr tag)
{
    try {
        // A missing host is treated as a failure and ends in the error message.
        const auto host = GUI::Messages::DialogHost();
        if (!host)
            throw std::runtime_error("There is no dialog host");
        auto dialog = std::make_unique<Platform::ContentDialog>(window());
        dialog->setObjectName(QStringLiteral("PreviewDialog"));
        dialog->SetTitle(tag->DisplayString());
        auto* image = new QLabel(dialog->ContentArea());
        image->setObjectName(QStringLiteral("PreviewImage"));
        image->setPixmap(QPixmap::fromImage(tag->ImageSource()));
        // A widget can have one layout only, so an existing one is used and a new one made just
        // when there is none.
        auto* contentLayout = dialog->ContentArea()->layout() ? dialog->ContentArea()->layout() : new QVBoxLayout(dialog->ContentArea());
        contentLayout->addWidget(image);
        dialog->SetPrimaryButtonText(Types::ApplicationStrings::OK());
        dialog->SetDefaultButton(Platform::ContentDialogButton::Primary);
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        co_await std::move(shown);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error showing image"));
    }
}

} // namespace Views::Configuration

#include "moc_VisualAlerts.cpp"

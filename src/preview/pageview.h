#pragma once

#include <QAbstractScrollArea>

namespace quillet {

class PageImages;

// The pages of a report one under another, as a long scrollable strip. Only
// the pages inside the viewport are asked for, so the strip can be of any length.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class ZoomMode { Custom, FitWidth, FitPage };

    // The smallest and largest zoom, against the paper's real size on the screen.
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 3.0;
    // Space around every page, in pixels.
    static constexpr int Gap = 12;

    explicit PageView(PageImages& pages, QWidget* parent = nullptr);

    // The page the user is looking at, from 1.
    int currentPage() const { return m_currentPage; }
    int pageCount() const;
    // 1 shows the paper at its real size on the screen.
    double zoom() const;
    ZoomMode zoomMode() const { return m_zoomMode; }
    // The size of one page on the screen.
    QSize pageSize() const;

    void setCurrentPage(int number);
    void showFirstPage() { setCurrentPage(1); }
    void showPreviousPage() { setCurrentPage(m_currentPage - 1); }
    void showNextPage() { setCurrentPage(m_currentPage + 1); }
    void showLastPage() { setCurrentPage(pageCount()); }

    void fitWidth() { setZoom(ZoomMode::FitWidth, m_dpi); }
    void fitPage() { setZoom(ZoomMode::FitPage, m_dpi); }
    void zoomIn();
    void zoomOut();
    // The paper has changed size: lays the strip out again.
    void paperChanged();

signals:
    void currentPageChanged(int number);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int screenDpi() const;
    int fittingDpi() const;
    // 'dpi' is the dots per inch of the shown paper, the zoom times the
    // screen's; the fitting modes choose their own.
    void setZoom(ZoomMode mode, int dpi);
    void relayout();
    qint64 pageTop(int number) const;
    int mostVisiblePage() const;

    PageImages& m_pages;
    ZoomMode m_zoomMode = ZoomMode::FitWidth;
    int m_dpi;
    int m_currentPage = 1;
    // Scrolling done by the view itself keeps the current page it was asked for.
    bool m_placing = false;
};

} // namespace quillet

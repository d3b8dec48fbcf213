#pragma once

#include <QWidget>

class QPainter;

// The start-up picture, also the background of the about window.
void tekenSplash(QPainter& p, const QRect& r, bool engels);

class SplashWindow : public QWidget {
  public:
    explicit SplashWindow(bool engels);
    // Shows the window, paints it once and keeps it up for about `ms` milliseconds.
    void toonEnWacht(int ms);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool engels_;
};

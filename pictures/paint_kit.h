#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

class QPainter;

// Small helpers shared by the drawings.

QColor withAlpha(QColor colour, int alpha);

// Linear blend from a (t = 0) to b (t = 1).
QColor mix(const QColor& a, const QColor& b, double t);

// A fresh opaque 24-bit canvas filled with black, `size` pixels at `ratio` device
// pixels each (rounded up to whole device pixels): a painter on it draws in pixels.
QImage opaqueCanvas(QSize size, qreal ratio);

// `size` pixels in whole device pixels at `ratio`, rounded up so nothing is cut.
QSize devicePixels(QSize size, qreal ratio);

// Soft light: a radial gradient squashed to an ellipse with radii rx, ry.
void paintGlow(QPainter& painter, QPointF centre, double rx, double ry, const QColor& core);

// Adds a fixed pseudo-random grain of +-amplitude levels to every device pixel, so dark
// gradients do not band and every run draws the same pixels.
void addGrain(QImage& image, int amplitude, quint32 seed);

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

class QPainter;

// Small shared helpers for the picture generator.

QColor withAlpha(QColor colour, int alpha);

// Linear blend from a (t = 0) to b (t = 1).
QColor mix(const QColor& a, const QColor& b, double t);

// A fresh opaque 24-bit canvas filled with black.
QImage opaqueCanvas(QSize size);

// Soft light: a radial gradient squashed to an ellipse with radii rx, ry.
void paintGlow(QPainter& painter, QPointF centre, double rx, double ry, const QColor& core);

// Adds a fixed pseudo-random grain of +-amplitude levels, so dark gradients do not band
// and every run writes the same bytes.
void addGrain(QImage& image, int amplitude, quint32 seed);

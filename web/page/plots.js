// The PSTH and experiment plots, drawn on a 500 x 500 canvas from the model's numbers: the
// curve over its x range, scaled to the highest and lowest value, with round ticks on both axes.
import { niceTicks } from "./ticks.js";

const Size = 500;
const Left = 70;
const Right = 480;
const Top = 35;
const Bottom = 445;

// The value range drawn: the values and 0, so that the zero line is always on the plot.
function valueRange(values) {
  const low = Math.min(0, ...values);
  const high = Math.max(0, ...values);
  return Number.isFinite(low) && Number.isFinite(high) ? [low, high] : [0, 1];
}

// points: [x, y] pairs in model units, x from 0 to xMax. shaded: { from, to, label }, an x span
// marked behind the curve (the stimulus period of a PSTH). Returns the y limits used.
export function drawCurve(canvas, points, { xLabel, yLabel, xMax, colour = "#0000ff", shaded = null }) {
  const context = canvas.getContext("2d");
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, Size, Size);

  const finite = points.filter(([, y]) => Number.isFinite(y));
  const yAxis = niceTicks(...valueRange(finite.map(([, y]) => y)));
  const xAxis = niceTicks(0, xMax > 0 ? xMax : 1, { inside: true });
  const toX = (x) => Left + ((x - xAxis.low) / (xAxis.high - xAxis.low)) * (Right - Left);
  const toY = (y) => Bottom - ((y - yAxis.low) / (yAxis.high - yAxis.low)) * (Bottom - Top);
  const pixel = (position) => Math.round(position) + 0.5;

  if (shaded) {
    const [from, to] = [shaded.from, shaded.to].map((x) => Math.min(Math.max(toX(x), Left), Right));
    context.fillStyle = "#fff3b0";
    context.fillRect(from, Top, to - from, Bottom - Top);
    context.fillStyle = "#7a5c00";
    context.font = "12px DejaVu Sans, sans-serif";
    context.textAlign = "left";
    context.textBaseline = "bottom";
    context.fillText(shaded.label, from, Top - 4);
  }

  context.fillStyle = "#000000";
  context.font = "12px DejaVu Sans, sans-serif";
  context.lineWidth = 1;
  context.textAlign = "right";
  context.textBaseline = "middle";
  for (const { value, label } of yAxis.ticks) {
    context.fillText(label, Left - 6, toY(value));
    context.strokeStyle = "#d0d0d0";
    context.beginPath();
    context.moveTo(Left + 1, pixel(toY(value)));
    context.lineTo(Right, pixel(toY(value)));
    context.stroke();
  }
  context.textAlign = "center";
  context.textBaseline = "top";
  context.strokeStyle = "#000000";
  for (const { value, label } of xAxis.ticks) {
    context.fillText(label, toX(value), Bottom + 8);
    context.beginPath();
    context.moveTo(pixel(toX(value)), Bottom);
    context.lineTo(pixel(toX(value)), Bottom + 5);
    context.stroke();
  }
  context.fillText(xLabel, (Left + Right) / 2, Bottom + 28);
  context.save();
  context.translate(16, (Top + Bottom) / 2);
  context.rotate(-Math.PI / 2);
  context.fillText(yLabel, 0, -6);
  context.restore();

  // The zero line, darker than the grid: where the spontaneous level is measured from.
  context.strokeStyle = "#404040";
  context.beginPath();
  context.moveTo(Left, pixel(toY(0)));
  context.lineTo(Right, pixel(toY(0)));
  context.stroke();
  context.strokeStyle = "#000000";
  context.strokeRect(Left + 0.5, Top + 0.5, Right - Left, Bottom - Top);

  context.strokeStyle = colour;
  context.lineWidth = 1.5;
  context.beginPath();
  finite.forEach(([x, y], i) => {
    if (i === 0) context.moveTo(toX(x), toY(y));
    else context.lineTo(toX(x), toY(y));
  });
  context.stroke();
  // The labels as drawn, for scripts and tests that cannot read the canvas.
  canvas.dataset.xTicks = xAxis.ticks.map((tick) => tick.label).join(" ");
  canvas.dataset.yTicks = yAxis.ticks.map((tick) => tick.label).join(" ");
  return [yAxis.low, yAxis.high];
}

export function clearPlot(canvas, text) {
  const context = canvas.getContext("2d");
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, Size, Size);
  context.fillStyle = "#555555";
  context.font = "15px DejaVu Sans, sans-serif";
  context.textAlign = "center";
  context.fillText(text, Size / 2, Size / 2);
}

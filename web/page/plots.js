// The PSTH and experiment plots, drawn on a 500 x 500 canvas from the model's numbers: the
// curve over its x range, scaled to the highest and lowest value, with labelled axes.

const Size = 500;
const Left = 70;
const Right = 480;
const Top = 35;
const Bottom = 445;

function niceLimits(values) {
  let low = Math.min(0, ...values);
  let high = Math.max(...values);
  if (!Number.isFinite(low) || !Number.isFinite(high)) return [0, 1];
  if (high <= low) high = low + 1;
  return [low, high];
}

function label(number) {
  return Math.abs(number) >= 1000 || Number.isInteger(number) ? String(Math.round(number))
    : number.toPrecision(3).replace(/\.?0+$/, "");
}

// points: [x, y] pairs in model units. Returns the y limits used.
export function drawCurve(canvas, points, { xLabel, yLabel, xMax, colour = "#0000ff" }) {
  const context = canvas.getContext("2d");
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, Size, Size);
  context.strokeStyle = "#000000";
  context.lineWidth = 1;
  context.strokeRect(Left + 0.5, Top + 0.5, Right - Left, Bottom - Top);

  const finite = points.filter(([, y]) => Number.isFinite(y));
  const [low, high] = niceLimits(finite.map(([, y]) => y));
  const toX = (x) => Left + (x / (xMax || 1)) * (Right - Left);
  const toY = (y) => Bottom - ((y - low) / (high - low)) * (Bottom - Top);

  context.fillStyle = "#000000";
  context.font = "12px DejaVu Sans, sans-serif";
  context.textAlign = "right";
  context.textBaseline = "middle";
  for (let i = 0; i <= 4; ++i) {
    const y = low + ((high - low) * i) / 4;
    context.fillText(label(y), Left - 6, toY(y));
    context.strokeStyle = "#d0d0d0";
    context.beginPath();
    context.moveTo(Left + 1, Math.round(toY(y)) + 0.5);
    context.lineTo(Right, Math.round(toY(y)) + 0.5);
    context.stroke();
  }
  context.textAlign = "center";
  context.textBaseline = "top";
  for (let i = 0; i <= 4; ++i) {
    const x = (xMax * i) / 4;
    context.fillText(label(x), toX(x), Bottom + 6);
  }
  context.fillText(xLabel, (Left + Right) / 2, Bottom + 26);
  context.save();
  context.translate(16, (Top + Bottom) / 2);
  context.rotate(-Math.PI / 2);
  context.fillText(yLabel, 0, -6);
  context.restore();

  context.strokeStyle = colour;
  context.lineWidth = 1.5;
  context.beginPath();
  finite.forEach(([x, y], i) => {
    if (i === 0) context.moveTo(toX(x), toY(y));
    else context.lineTo(toX(x), toY(y));
  });
  context.stroke();
  return [low, high];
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

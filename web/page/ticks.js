// Axis ticks at round values: a step of 1, 2 or 5 times a power of ten, each tick labelled
// exactly (as many decimals as the step has, never a stray digit of binary rounding).

// The step that puts about target ticks over a span.
export function niceStep(span, target = 5) {
  if (!(span > 0) || !Number.isFinite(span)) return 1;
  const rough = span / target;
  const power = 10 ** Math.floor(Math.log10(rough));
  const fraction = rough / power;
  const factor = fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10;
  return factor * power;
}

// Decimals a multiple of step needs: none for a step of 1 or more, 1 for 0.1, 0.2, 0.5, ...
function decimalsOf(step) {
  return Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
}

// The text of the tick at index * step; zero is plain "0".
export function tickLabel(index, step) {
  return index === 0 ? "0" : (index * step).toFixed(decimalsOf(step));
}

// Ticks covering [low, high]: the limits widened to whole steps, and each tick's value and
// label. With inside set, the limits stay as given and only the ticks within them are kept.
export function niceTicks(low, high, { target = 5, inside = false } = {}) {
  if (!Number.isFinite(low) || !Number.isFinite(high)) [low, high] = [0, 1];
  if (high <= low) high = low + 1;
  const step = niceStep(high - low, target);
  // A tick a hair outside the range (binary rounding) still counts as its end.
  const slack = step * 1e-9;
  const first = inside ? Math.ceil((low - slack) / step) : Math.floor((low + slack) / step);
  const last = inside ? Math.floor((high + slack) / step) : Math.ceil((high - slack) / step);
  const ticks = [];
  for (let index = first; index <= last; ++index) {
    ticks.push({ value: index * step, label: tickLabel(index, step) });
  }
  return {
    low: inside ? low : first * step,
    high: inside ? high : last * step,
    step,
    ticks,
  };
}

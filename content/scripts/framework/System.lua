-- Class helpers shared by every script.

-- A new instance of class `cls` for the engine object `target`: fields missing on the instance come from the
-- class, and the instance reaches its object as `self.target`.
function extends(target, cls)
  return setmetatable({ target = target }, { __index = cls })
end

return { extends = extends }
